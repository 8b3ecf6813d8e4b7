// Asks the web server for what it must refuse, and then for the page, which it must still serve.
//
// Usage: node tests/web/server_test.mjs
import { startServer } from './browser.mjs';

const server = await startServer();
let failed = 0;
try {
  for (const [address, expected] of [['%00', 404], ['index.html%00.js', 404], ['..%2f..%2fetc%2fpasswd', 404],
    ['', 200]]) {
    const status = await fetch(server.url + address).then((response) => response.status, (error) => error.message);
    const ok = status === expected;
    failed += ok ? 0 : 1;
    console.log(`${ok ? 'ok  ' : 'FAIL'}  /${address} gives ${status}${ok ? '' : `, not ${expected}`}`);
  }
} finally {
  server.stop();
}
process.exit(failed > 0 ? 1 : 0);
