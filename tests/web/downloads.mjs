// Downloads in the page under test never reach the disk: each one's name and bytes are kept in the
// page, and the test takes them from there.
import { waitFor } from './game.mjs';

// Run in the page: from now on a link's download is kept in the page instead of saved.
export function catchDownloads() {
  window.caughtDownloads = [];
  const blobs = new Map();
  const makeUrl = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    const url = makeUrl.call(URL, blob);
    blobs.set(url, blob);
    return url;
  };
  HTMLAnchorElement.prototype.click = function () {
    if (this.download)
      window.caughtDownloads.push({ name: this.download, blob: blobs.get(this.href) });
  };
}

// The downloads caught since the last call, as [{ name, bytes }].
export async function takeDownloads(tab) {
  const caught = await tab.evaluate(async () => {
    const taken = window.caughtDownloads.splice(0);
    return Promise.all(
      taken.map(async ({ name, blob }) => {
        const bytes = new Uint8Array(await blob.arrayBuffer());
        let text = '';
        for (const byte of bytes) text += String.fromCharCode(byte);
        return { name, base64: btoa(text) };
      }),
    );
  });
  return caught.map(({ name, base64 }) => ({ name, bytes: Buffer.from(base64, 'base64') }));
}

// Waits for a download to be caught, then takes it.
export async function nextDownload(tab) {
  await waitFor(tab, 'a download', () => window.caughtDownloads.length > 0);
  return (await takeDownloads(tab))[0];
}
