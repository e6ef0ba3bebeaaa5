// Shows that an engine's fault reports work: faults planted in a page of the test server (a
// console error, an uncaught error, an unhandled rejection, a request to another host) must each
// come back from the session's faults(). Their messages carry a mark so the run can set them aside.
import { poll } from './game.mjs';

const mark = 'planted-fault';

const plantedFaults = [
  { what: 'a console error', plant: () => console.error('planted-fault console') },
  {
    // A listener's exception is reported as uncaught, and the dispatch goes on.
    what: 'an uncaught error',
    plant: () => {
      const target = new EventTarget();
      target.addEventListener('plant', () => {
        throw new Error('planted-fault thrown');
      });
      target.dispatchEvent(new Event('plant'));
    },
  },
  {
    what: 'an unhandled rejection',
    plant: () => {
      Promise.reject(new Error('planted-fault rejected'));
    },
  },
  {
    what: 'a request to another host',
    plant: () =>
      fetch('http://planted-fault.invalid/').then(
        () => {},
        () => {},
      ),
  },
];
// What each planted fault's report contains, in the table's order.
const reportMarks = [
  'planted-fault console',
  'planted-fault thrown',
  'planted-fault rejected',
  'planted-fault.invalid',
];

// What every planted fault's report holds, for the run to set them aside.
export const plantedFault = new RegExp(mark);

// Plants every fault in a second tab, closes it, and checks each was reported within ten seconds.
export async function checkFaultReports(session, url, check) {
  const tab = await session.newTab();
  await tab.goto(new URL('style.css', url).href);
  for (const { plant } of plantedFaults) await tab.evaluate(plant);
  await tab.close();
  // The driver's reports may arrive after the tab has closed.
  const reported = () =>
    reportMarks.map((text) => session.faults().some((fault) => fault.includes(text)));
  await poll('the reports of the planted faults', () => reported().every(Boolean), 10000).catch(
    () => {},
  );
  for (const [n, seen] of reported().entries()) {
    check(seen, `the engine reports ${plantedFaults[n].what} in the page`);
  }
}
