// Writes the reference table of national public holidays that the holiday comparison test
// reads: for every country with a rule set and every year of the span, the days the
// date-holidays package types "public" without a state or region.
//
// Usage: node holiday-reference.js <package folder> <first year> <last year> <codes...>
'use strict';

const path = require('path');

const [packageDir, firstText, lastText, ...countries] = process.argv.slice(2);
const firstYear = Number(firstText);
const lastYear = Number(lastText);
const fromPackage = (name) => require.resolve(name, { paths: [packageDir] });

// The Chinese calendar's data module is an ES module default export that the package's
// CommonJS build reads as a plain object; hand it the object itself.
function unwrapEarthSeries() {
    const chinese = fromPackage('date-chinese');
    const series = require.resolve('astronomia/data/vsop87Bearth', { paths: [chinese] });
    const loaded = require(series);
    if (loaded && loaded.default)
        require.cache[series].exports = loaded.default;
}

const DAY_MS = 24 * 60 * 60 * 1000;

// "MMDD" of each calendar day the holiday covers; a holiday of several days (start to end
// in the country's own time) lists each of them.
function daysOf(holiday) {
    const [year, month, day] = holiday.date.slice(0, 10).split('-').map(Number);
    const span = Math.max(1, Math.round((holiday.end - holiday.start) / DAY_MS));
    const days = [];
    for (let i = 0; i < span; ++i) {
        const date = new Date(Date.UTC(year, month - 1, day + i));
        if (date.getUTCFullYear() !== year)
            break;
        const mm = String(date.getUTCMonth() + 1).padStart(2, '0');
        const dd = String(date.getUTCDate()).padStart(2, '0');
        days.push(mm + dd);
    }
    return days;
}

function nationalPublicDays(reference, year) {
    const days = new Set();
    for (const holiday of reference.getHolidays(year) || [])
        if (holiday.type === 'public')
            for (const day of daysOf(holiday))
                days.add(day);
    return [...days].sort();
}

unwrapEarthSeries();
const Holidays = require(fromPackage('date-holidays'));
const version = require(path.join(path.dirname(fromPackage('date-holidays/package.json')),
                                  'package.json')).version;
const known = new Holidays().getCountries();

const out = [
    `# National public holidays ${firstYear}-${lastYear} of the countries with a rule set, as`,
    `# the date-holidays package ${version} (npm) lists them: the days it types "public" for`,
    '# the country as a whole (no state or region). An independent reference, not the law:',
    '# the comparison test keeps a reviewed table of the days where the two disagree.',
    '# Regenerate with scripts/holiday-reference.sh.',
    '# Tab-separated: country, year, the days as MMDD separated by spaces ("-": none);',
    '# a country the package does not know has the single line: country, "absent".',
    `version\t${version}`,
];
for (const country of countries) {
    if (!known[country]) {
        out.push(`${country}\tabsent`);
        continue;
    }
    const reference = new Holidays(country, { types: ['public'] });
    for (let year = firstYear; year <= lastYear; ++year) {
        const days = nationalPublicDays(reference, year);
        out.push(`${country}\t${year}\t${days.length ? days.join(' ') : '-'}`);
    }
}
process.stdout.write(out.join('\n') + '\n');
