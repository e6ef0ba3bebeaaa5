// Time limits for driver calls, so that a browser or driver that hangs fails a test, not stalls it.

// Settles as promise does, or rejects once ms have passed with "what took over ms ms".
export function within(ms, what, promise) {
  let timer;
  const expiry = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${what} took over ${ms} ms`)), ms);
  });
  return Promise.race([promise, expiry]).finally(() => clearTimeout(timer));
}
