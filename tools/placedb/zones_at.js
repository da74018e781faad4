// Reads a JSON list of [latitude, longitude] on stdin and writes, for each point, the list of
// IANA zone ids whose boundaries hold it (from the geo-tz package, "all" data set).
'use strict';
const { find } = require('geo-tz/all');

let input = '';
process.stdin.on('data', (chunk) => (input += chunk));
process.stdin.on('end', () => {
  const points = JSON.parse(input);
  const zones = points.map(([lat, lon]) => find(lat, lon));
  process.stdout.write(JSON.stringify(zones));
});
