// A proxy on 127.0.0.1 that every engine is pointed at for hosts other than the test server's: it
// refuses each request and records its host, so a browser that calls home is caught, not sent on.
import { createServer } from 'node:net';

// The host a proxy request names: "CONNECT host:443 HTTP/1.1" or "GET http://host/path HTTP/1.1".
function requestedHost(firstLine) {
  const target = firstLine.split(' ')[1] || '';
  if (/^[a-z]+:\/\//i.test(target)) return new URL(target).host;
  return target;
}

// Resolves with { port, hosts, close() } once listening; hosts grows as requests arrive.
export function openOffHostProxy() {
  const hosts = [];
  const server = createServer((socket) => {
    let head = '';
    socket.on('error', () => {});
    socket.on('data', function readHead(chunk) {
      head += chunk.toString('latin1');
      const end = head.indexOf('\r\n');
      if (end < 0) return;
      socket.off('data', readHead);
      hosts.push(requestedHost(head.slice(0, end)));
      socket.end('HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n');
    });
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () =>
      resolve({
        port: server.address().port,
        hosts,
        close: () => new Promise((done) => server.close(done)),
      }),
    );
  });
}
