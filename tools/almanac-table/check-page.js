// Checks `jixing-cli page` and `jixing-cli hours` against lunar-javascript for
// every day of a range (all of 1901–2050 by default): each field of the page
// and each of the twelve double-hours, field by field.
//
//   cd tools/almanac-table && npm ci
//   node check-page.js ../../build/release/bin/jixing-cli [FROM TO]   (dates as YYYY-MM-DD)
//
// Prints each disagreement (the first few of each field) and a count per
// field. Disagreements the program has a reason for are counted apart, with
// the reason; the script exits 1 if any other is left.
'use strict';
const { execFile } = require('child_process');
const { Solar } = require('lunar-javascript');

const [cli, fromText = '1901-01-01', toText = '2050-12-31'] = process.argv.slice(2);
if (!cli) {
  process.stderr.write('usage: node check-page.js JIXING_CLI [FROM TO]\n');
  process.exit(2);
}

const clocks = ['23:00-00:59', '01:00-02:59', '03:00-04:59', '05:00-06:59', '07:00-08:59',
  '09:00-10:59', '11:00-12:59', '13:00-14:59', '15:00-16:59', '17:00-18:59', '19:00-20:59',
  '21:00-22:59'];
const clean = (items) => [...new Set(items.map((s) => s.replace('馀', '余')))].join(' ');

// "12月6日 23:17": a term's moment to the nearest minute, as the page gives it.
function minuteText(moment) {
  const t = new Date(Date.UTC(moment.getYear(), moment.getMonth() - 1, moment.getDay(),
    moment.getHour(), moment.getMinute(), moment.getSecond() + 30));
  const two = (n) => String(n).padStart(2, '0');
  return `${t.getUTCMonth() + 1}月${t.getUTCDate()}日 ${two(t.getUTCHours())}:${two(t.getUTCMinutes())}`;
}

// Whether the term the 节气 field names begins within a few seconds of half a
// minute: the library's moments and the program's (ERFA) lie up to 6 seconds
// apart, enough to round to the neighbouring minute.
function termNearHalfMinute(solar) {
  const lunar = solar.getLunar();
  const term = lunar.getCurrentJieQi() || lunar.getNextJieQi();
  return Math.abs(term.getSolar().getSecond() - 30) <= 6;
}

function pageOf(solar) {
  const lunar = solar.getLunar();
  const fu = lunar.getFu();
  const shuJiu = lunar.getShuJiu();
  const star = lunar.getDayNineStar();
  const next = lunar.getNextJieQi();
  const term = lunar.getJieQi();
  return {
    农历: lunar.getMonthInChinese() + '月' + lunar.getDayInChinese(),
    干支: lunar.getYearInGanZhi() + '年 ' + lunar.getMonthInGanZhi() + '月 ' +
        lunar.getDayInGanZhi() + '日',
    生肖: lunar.getYearShengXiao(),
    节气: term ? term + ' ' + minuteText(lunar.getCurrentJieQi().getSolar())
        : '距' + next.getName() + '还有' + next.getSolar().subtract(solar) + '天（' +
          minuteText(next.getSolar()) + '）',
    宜: clean(lunar.getDayYi()),
    忌: clean(lunar.getDayJi()),
    冲煞: lunar.getDayChongShengXiao() + '(' + lunar.getDayChongGan() + lunar.getDayChong() +
        ') 煞' + lunar.getDaySha(),
    值神: lunar.getDayTianShen() + '(' + lunar.getDayTianShenType() + ')',
    建除: lunar.getZhiXing(),
    二十八宿: lunar.getXiu() + lunar.getZheng() + lunar.getAnimal() + ' ' + lunar.getXiuLuck(),
    九星: star.getNumber() + star.getColor() + star.getWuXing(),
    胎神: lunar.getDayPositionTai().replace(/ /g, ''),
    彭祖: lunar.getPengZuGan() + ' ' + lunar.getPengZuZhi(),
    纳音: lunar.getDayNaYin(),
    吉神: clean(lunar.getDayJiShen()),
    凶神: clean(lunar.getDayXiongSha()),
    喜神: lunar.getDayPositionXiDesc(),
    财神: lunar.getDayPositionCaiDesc(),
    福神: lunar.getDayPositionFuDesc(),
    阳贵神: lunar.getDayPositionYangGuiDesc(),
    阴贵神: lunar.getDayPositionYinGuiDesc(),
    月相: lunar.getYueXiang(),
    物候: lunar.getWuHou(),
    三伏数九: fu ? fu.toFullString() : shuJiu ? shuJiu.toFullString() : '',
  };
}

// The twelve hours from 子 to 亥: the library's first twelve, the 子 hour
// being the one that opens the day.
function hoursOf(solar) {
  return solar.getLunar().getTimes().slice(0, 12).map((t, i) => [
    t.getZhi() + '时', clocks[i], t.getGanZhi(), t.getTianShen(), t.getTianShenType(),
    t.getTianShenLuck(), t.getChongShengXiao() + '(' + t.getChongGan() + t.getChong() + ')',
    t.getSha(), clean(t.getYi()), clean(t.getJi()),
  ].join('\t'));
}

// The days on which lunar-javascript puts a solar term on another day than
// the program's table: within a few minutes of midnight, where the sources do
// not settle the day (see calendar/CalendarTables.h). Fields that count from
// the term differ around them.
const disputedTerms = ['1912-11-22', '1912-11-23', '1913-09-23', '1913-09-24', '1917-12-07',
  '1917-12-08', '1927-09-08', '1927-09-09', '1928-06-21', '1928-06-22', '1979-01-20',
  '1979-01-21'].map((d) => Solar.fromYmd(...d.split('-').map(Number)));

function nearDisputedTerm(solar, before, after) {
  return disputedTerms.some((t) => {
    const n = solar.subtract(t);
    return n >= -before && n <= after;
  });
}

// lunar-javascript starts its count of the nine stars afresh on 1 January in
// years whose 阳遁 begins with a 甲子 day in January (1906, 1929, …); the
// program's count runs on unbroken until that 甲子 day, as the rule has it.
function inRestartedNineStarCount(solar) {
  if (solar.getMonth() !== 1) return false;
  const first = Solar.fromYmd(solar.getYear(), 1, 1);
  const before = first.next(-1).getLunar().getDayNineStar().getIndex();
  const on = first.getLunar().getDayNineStar().getIndex();
  const step = (on - before + 9) % 9;
  if (step === 1 || step === 8 || first.getLunar().getDayInGanZhi() === '甲子') return false;
  for (let d = first; d.getMonth() === 1; d = d.next(1)) {
    if (d.getLunar().getDayInGanZhi() === '甲子') return solar.subtract(d) < 0;
  }
  return true;
}

function explain(field, solar) {
  if (field === '九星' && inRestartedNineStarCount(solar)) {
    return 'library restarts the nine stars on 1 January';
  }
  if (field === '节气' && termNearHalfMinute(solar)) {
    return 'a moment within seconds of half a minute, rounded the other way';
  }
  const termFields = ['节气', '物候', '三伏数九', '干支', '宜', '忌', '吉神', '凶神', '值神', '建除'];
  if (termFields.includes(field) && nearDisputedTerm(solar, 30, 70)) {
    return 'a solar term the sources put on different days';
  }
  return null;
}

function run(args) {
  return new Promise((resolve, reject) => {
    execFile(cli, args, { maxBuffer: 1 << 20 }, (error, stdout, stderr) => {
      if (error) reject(new Error(`${args.join(' ')}: ${stderr || error.message}`));
      else resolve(stdout);
    });
  });
}

const counts = {};
const explained = {};
let days = 0;

function record(field, ymd, got, want, reason) {
  if (reason) {
    explained[field] = explained[field] || { count: 0, reason };
    explained[field].count++;
    return;
  }
  counts[field] = (counts[field] || 0) + 1;
  if (counts[field] <= 5) console.log(`${ymd} ${field}: program "${got}", library "${want}"`);
}

async function checkDay(solar) {
  const ymd = solar.toYmd();
  const date = [String(solar.getYear()), String(solar.getMonth()), String(solar.getDay())];
  const [pageText, hoursText] = await Promise.all([run(['page', ...date]), run(['hours', ...date])]);
  const page = Object.fromEntries(pageText.replace(/\n$/, '').split('\n').map((l) => {
    const tab = l.indexOf('\t');
    return [l.slice(0, tab), l.slice(tab + 1)];
  }));
  const want = pageOf(solar);
  for (const [field, value] of Object.entries(want)) {
    if (page[field] !== value) record(field, ymd, page[field], value, explain(field, solar));
  }
  const hours = hoursText.replace(/\n$/, '').split('\n');
  hoursOf(solar).forEach((line, i) => {
    if (hours[i] !== line) {
      const reason = nearDisputedTerm(solar, 0, 0) ? 'a solar term the sources put on different days' : null;
      record('时辰' + i, ymd, hours[i], line, reason);
    }
  });
  ++days;
}

async function main() {
  const from = Solar.fromYmd(...fromText.split('-').map(Number));
  const to = Solar.fromYmd(...toText.split('-').map(Number));
  // Two days at a time: the program starts afresh for every command.
  for (let day = from; day.subtract(to) <= 0; day = day.next(2)) {
    const pair = [checkDay(day)];
    if (day.next(1).subtract(to) <= 0) pair.push(checkDay(day.next(1)));
    await Promise.all(pair);
  }
  console.log(`${days} days; disagreements per field: ${JSON.stringify(counts)}`);
  for (const [field, { count, reason }] of Object.entries(explained)) {
    console.log(`explained: ${field} on ${count} days (${reason})`);
  }
  process.exit(Object.keys(counts).length ? 1 : 0);
}

main().catch((error) => {
  process.stderr.write(error.message + '\n');
  process.exit(1);
});
