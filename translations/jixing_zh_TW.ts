<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation type="unfinished">Scroll Left</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation type="unfinished">Scroll Right</translation>
    </message>
</context>
<context>
    <name>jx::AboutPictures</name>
    <message>
        <source>吉星高照</source>
        <translation type="unfinished">吉星高照</translation>
    </message>
    <message>
        <source>寿</source>
        <translation type="unfinished">壽</translation>
    </message>
</context>
<context>
    <name>jx::Application</name>
    <message>
        <source>吉星择日</source>
        <translation type="unfinished">吉星擇日</translation>
    </message>
</context>
<context>
    <name>jx::ArticleWindow</name>
    <message>
        <source>正文</source>
        <translation type="unfinished">正文</translation>
    </message>
    <message>
        <source>择日</source>
        <translation type="unfinished">擇日</translation>
    </message>
    <message>
        <source>择日之说属于传统民俗，这里的介绍和计算仅供了解参考。</source>
        <translation type="unfinished">擇日之說屬於傳統民俗，這裡的介紹和計算僅供瞭解參考。</translation>
    </message>
</context>
<context>
    <name>jx::BaziWindow</name>
    <message>
        <source>十神</source>
        <translation type="unfinished">十神</translation>
    </message>
    <message>
        <source>天干</source>
        <translation type="unfinished">天干</translation>
    </message>
    <message>
        <source>地支</source>
        <translation type="unfinished">地支</translation>
    </message>
    <message>
        <source>藏干</source>
        <translation type="unfinished">藏干</translation>
    </message>
    <message>
        <source>纳音</source>
        <translation type="unfinished">納音</translation>
    </message>
    <message>
        <source>八字排盘</source>
        <translation type="unfinished">八字排盤</translation>
    </message>
    <message>
        <source>八字命理是民间传统，这里按传统规则排出四柱，仅供兴趣参考。</source>
        <translation type="unfinished">八字命理是民間傳統，這裡按傳統規則排出四柱，僅供興趣參考。</translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <source>出生资料（北京时间）</source>
        <translation type="unfinished">出生資料（北京時間）</translation>
    </message>
    <message>
        <source>如 1990-05-17</source>
        <translation type="unfinished">如 1990-05-17</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished">出生日期</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation type="unfinished">選擇…</translation>
    </message>
    <message>
        <source>从日历中选择出生日期</source>
        <translation type="unfinished">從日曆中選擇出生日期</translation>
    </message>
    <message>
        <source>如 08:30</source>
        <translation type="unfinished">如 08:30</translation>
    </message>
    <message>
        <source>出生时间</source>
        <translation type="unfinished">出生時間</translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished">男</translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished">女</translation>
    </message>
    <message>
        <source>子时</source>
        <translation type="unfinished">子時</translation>
    </message>
    <message>
        <source>23点起算次日（子初换日）</source>
        <translation type="unfinished">23點起算次日（子初換日）</translation>
    </message>
    <message>
        <source>23点仍算当日（夜子时）</source>
        <translation type="unfinished">23點仍算當日（夜子時）</translation>
    </message>
    <message>
        <source>23:00–23:59 出生时日柱取哪一天；时柱都是次日的子时。默认按子初换日：一日从子时开始，与时柱的五鼠遁一致。</source>
        <translation type="unfinished">23:00–23:59 出生時日柱取哪一天；時柱都是次日的子時。默認按子初換日：一日從子時開始，與時柱的五鼠遁一致。</translation>
    </message>
    <message>
        <source>不填则按北京时间</source>
        <translation type="unfinished">不填則按北京時間</translation>
    </message>
    <message>
        <source>出生地经度</source>
        <translation type="unfinished">出生地經度</translation>
    </message>
    <message>
        <source>出生地经度（东经为正，西经为负，如 116.4）。填写后日柱、时柱按真太阳时：经度差每度 4 分钟，再加均时差；年柱、月柱与大运仍按交节的时刻。</source>
        <translation type="unfinished">出生地經度（東經為正，西經為負，如 116.4）。填寫後日柱、時柱按真太陽時：經度差每度 4 分鐘，再加均時差；年柱、月柱與大運仍按交節的時刻。</translation>
    </message>
    <message>
        <source>排盘</source>
        <translation type="unfinished">排盤</translation>
    </message>
    <message>
        <source>出生日期(&amp;D)：</source>
        <translation type="unfinished">出生日期(&amp;D)：</translation>
    </message>
    <message>
        <source>出生时间(&amp;T)：</source>
        <translation type="unfinished">出生時間(&amp;T)：</translation>
    </message>
    <message>
        <source>子时(&amp;Z)：</source>
        <translation type="unfinished">子時(&amp;Z)：</translation>
    </message>
    <message>
        <source>出生地经度(&amp;L)：</source>
        <translation type="unfinished">出生地經度(&amp;L)：</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation type="unfinished">性別：</translation>
    </message>
    <message>
        <source>四柱</source>
        <translation type="unfinished">四柱</translation>
    </message>
    <message>
        <source>大运（起运岁数按虚岁计，出生之年为一岁）</source>
        <translation type="unfinished">大運（起運歲數按虛歲計，出生之年為一歲）</translation>
    </message>
    <message>
        <source>填好出生日期与时间后按“排盘”。</source>
        <translation type="unfinished">填好出生日期與時間後按“排盤”。</translation>
    </message>
    <message>
        <source>真太阳时：%1</source>
        <translation type="unfinished">真太陽時：%1</translation>
    </message>
    <message>
        <source>按北京时间排盘。</source>
        <translation type="unfinished">按北京時間排盤。</translation>
    </message>
    <message>
        <source>空亡：%1</source>
        <translation type="unfinished">空亡：%1</translation>
    </message>
    <message>
        <source>起运：出生后 %1起运，%2（%3），大运%4排。</source>
        <translation type="unfinished">起運：出生後 %1起運，%2（%3），大運%4排。</translation>
    </message>
    <message>
        <source>虚岁%1岁</source>
        <translation type="unfinished">虛歲%1歲</translation>
    </message>
    <message>
        <source>顺</source>
        <translation type="unfinished">順</translation>
    </message>
    <message>
        <source>逆</source>
        <translation type="unfinished">逆</translation>
    </message>
    <message>
        <source>
%1岁
%2年</source>
        <translation type="unfinished">
%1歲
%2年</translation>
    </message>
</context>
<context>
    <name>jx::BloodPairingWindow</name>
    <message>
        <source>血型配对</source>
        <translation type="unfinished">血型配對</translation>
    </message>
    <message>
        <source>你的血型：</source>
        <translation type="unfinished">你的血型：</translation>
    </message>
    <message>
        <source>对方血型：</source>
        <translation type="unfinished">對方血型：</translation>
    </message>
    <message>
        <source>血型与性格之说并无科学依据，以下配对仅供娱乐。</source>
        <translation type="unfinished">血型與性格之說並無科學依據，以下配對僅供娛樂。</translation>
    </message>
</context>
<context>
    <name>jx::ChartPictures</name>
    <message>
        <source>年龄</source>
        <translation type="unfinished">年齡</translation>
    </message>
    <message>
        <source>怀孕</source>
        <translation type="unfinished">懷孕</translation>
    </message>
    <message>
        <source>月份</source>
        <translation type="unfinished">月份</translation>
    </message>
    <message>
        <source>%1
岁</source>
        <translation type="unfinished">%1
歲</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation type="unfinished">%1月</translation>
    </message>
</context>
<context>
    <name>jx::DayFinderWindow</name>
    <message>
        <source>条件已改变，按“查询”查看新的结果。</source>
        <translation type="unfinished">條件已改變，按“查詢”查看新的結果。</translation>
    </message>
    <message>
        <source>CSV 文件</source>
        <translation type="unfinished">CSV 文件</translation>
    </message>
    <message>
        <source>iCalendar 日历</source>
        <translation type="unfinished">iCalendar 日曆</translation>
    </message>
    <message>
        <source>吉日查询</source>
        <translation type="unfinished">吉日查詢</translation>
    </message>
    <message>
        <source>查询条件：</source>
        <translation type="unfinished">查詢條件：</translation>
    </message>
    <message>
        <source>事项：</source>
        <translation type="unfinished">事項：</translation>
    </message>
    <message>
        <source>事项</source>
        <translation type="unfinished">事項</translation>
    </message>
    <message>
        <source>起始日期：</source>
        <translation type="unfinished">起始日期：</translation>
    </message>
    <message>
        <source>起始日期</source>
        <translation type="unfinished">起始日期</translation>
    </message>
    <message>
        <source>结束日期：</source>
        <translation type="unfinished">結束日期：</translation>
    </message>
    <message>
        <source>结束日期</source>
        <translation type="unfinished">結束日期</translation>
    </message>
    <message>
        <source>查询</source>
        <translation type="unfinished">查詢</translation>
    </message>
    <message>
        <source>快速选择：</source>
        <translation type="unfinished">快速選擇：</translation>
    </message>
    <message>
        <source>本月</source>
        <translation type="unfinished">本月</translation>
    </message>
    <message>
        <source>下月</source>
        <translation type="unfinished">下月</translation>
    </message>
    <message>
        <source>三个月内</source>
        <translation type="unfinished">三個月內</translation>
    </message>
    <message>
        <source>今年</source>
        <translation type="unfinished">今年</translation>
    </message>
    <message>
        <source>给出当事人的生肖或出生日期与时间
（生肖按立春换年），避开与其相冲的日子。</source>
        <translation type="unfinished">給出當事人的生肖或出生日期與時間
（生肖按立春換年），避開與其相沖的日子。</translation>
    </message>
    <message>
        <source>查询结果</source>
        <translation type="unfinished">查詢結果</translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <source>导出</source>
        <translation type="unfinished">導出</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <source>选择或输入事项（如 嫁娶、结婚、搬家），选好日期后按“查询”。</source>
        <translation type="unfinished">選擇或輸入事項（如 嫁娶、結婚、搬家），選好日期後按“查詢”。</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation type="unfinished">%1：</translation>
    </message>
    <message>
        <source>不指定</source>
        <translation type="unfinished">不指定</translation>
    </message>
    <message>
        <source>按生肖</source>
        <translation type="unfinished">按生肖</translation>
    </message>
    <message>
        <source>按出生日期</source>
        <translation type="unfinished">按出生日期</translation>
    </message>
    <message>
        <source>%1的生肖</source>
        <translation type="unfinished">%1的生肖</translation>
    </message>
    <message>
        <source>%1的出生日期</source>
        <translation type="unfinished">%1的出生日期</translation>
    </message>
    <message>
        <source>时:分</source>
        <translation type="unfinished">時:分</translation>
    </message>
    <message>
        <source>%1的出生时间</source>
        <translation type="unfinished">%1的出生時間</translation>
    </message>
    <message>
        <source>出生时间（北京时间，如 08:30），可不填；立春当天出生须填，以交节的时刻定生肖。23 点以后出生的，日柱算次日。</source>
        <translation type="unfinished">出生時間（北京時間，如 08:30），可不填；立春當天出生須填，以交節的時刻定生肖。23 點以後出生的，日柱算次日。</translation>
    </message>
    <message>
        <source>属%1</source>
        <translation type="unfinished">屬%1</translation>
    </message>
    <message>
        <source>请填时间</source>
        <translation type="unfinished">請填時間</translation>
    </message>
    <message>
        <source>%1：%2，或改为按生肖选定。</source>
        <translation type="unfinished">%1：%2，或改為按生肖選定。</translation>
    </message>
    <message>
        <source>%1的%2</source>
        <translation type="unfinished">%1的%2</translation>
    </message>
    <message>
        <source>当事人一</source>
        <translation type="unfinished">當事人一</translation>
    </message>
    <message>
        <source>当事人二</source>
        <translation type="unfinished">當事人二</translation>
    </message>
    <message>
        <source>还没有查询结果：请先按“查询”，再%1。</source>
        <translation type="unfinished">還沒有查詢結果：請先按“查詢”，再%1。</translation>
    </message>
    <message>
        <source>没有找到日子，没有可导出的内容。</source>
        <translation type="unfinished">沒有找到日子，沒有可導出的內容。</translation>
    </message>
    <message>
        <source>吉日-%1</source>
        <translation type="unfinished">吉日-%1</translation>
    </message>
    <message>
        <source>无法保存文件：%1</source>
        <translation type="unfinished">無法保存文件：%1</translation>
    </message>
    <message>
        <source>询问</source>
        <translation type="unfinished">詢問</translation>
    </message>
    <message>
        <source>关闭“吉日查询”窗口？查询结果将不再保留。</source>
        <translation type="unfinished">關閉“吉日查詢”窗口？查詢結果將不再保留。</translation>
    </message>
</context>
<context>
    <name>jx::DayPageView</name>
    <message>
        <source>%1年%2月</source>
        <translation type="unfinished">%1年%2月</translation>
    </message>
</context>
<context>
    <name>jx::DreamWindow</name>
    <message>
        <source>请输入梦中见到的人、物或事，例如“蛇”“掉牙”“下雨”，相关的条目会随着输入列出；也可以输入整句梦境，如“梦见大蛇追我”，或在左边按类别浏览。</source>
        <translation type="unfinished">請輸入夢中見到的人、物或事，例如“蛇”“掉牙”“下雨”，相關的條目會隨著輸入列出；也可以輸入整句夢境，如“夢見大蛇追我”，或在左邊按類別瀏覽。</translation>
    </message>
    <message>
        <source>解说依民间《周公解梦》一类的传统，用现代语言写成；这些是流传的民俗说法，仅供消遣参考。</source>
        <translation type="unfinished">解說依民間《周公解夢》一類的傳統，用現代語言寫成；這些是流傳的民俗說法，僅供消遣參考。</translation>
    </message>
    <message>
        <source>周公解析</source>
        <translation type="unfinished">周公解析</translation>
    </message>
    <message>
        <source>解梦全书</source>
        <translation type="unfinished">解夢全書</translation>
    </message>
    <message>
        <source>梦见：</source>
        <translation type="unfinished">夢見：</translation>
    </message>
    <message>
        <source>梦见</source>
        <translation type="unfinished">夢見</translation>
    </message>
    <message>
        <source>输入梦中的人、物或事，如：蛇、掉牙、下雨</source>
        <translation type="unfinished">輸入夢中的人、物或事，如：蛇、掉牙、下雨</translation>
    </message>
    <message>
        <source>类别</source>
        <translation type="unfinished">類別</translation>
    </message>
    <message>
        <source>条目</source>
        <translation type="unfinished">條目</translation>
    </message>
    <message>
        <source>解说</source>
        <translation type="unfinished">解說</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <source>无法读取解梦词典</source>
        <translation type="unfinished">無法讀取解夢詞典</translation>
    </message>
    <message>
        <source>无法读取解梦词典。</source>
        <translation type="unfinished">無法讀取解夢詞典。</translation>
    </message>
    <message>
        <source>找到 %1 条</source>
        <translation type="unfinished">找到 %1 條</translation>
    </message>
    <message>
        <source>没有找到</source>
        <translation type="unfinished">沒有找到</translation>
    </message>
    <message>
        <source>%1：%2 条</source>
        <translation type="unfinished">%1：%2 條</translation>
    </message>
    <message>
        <source>【%1】
类别：%2</source>
        <translation type="unfinished">【%1】
類別：%2</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;又称：</source>
        <translation type="unfinished">　　又稱：</translation>
    </message>
</context>
<context>
    <name>jx::HolyDaysView</name>
    <message>
        <source>道教</source>
        <translation type="unfinished">道教</translation>
    </message>
    <message>
        <source>佛教</source>
        <translation type="unfinished">佛教</translation>
    </message>
    <message>
        <source>斋日</source>
        <translation type="unfinished">齋日</translation>
    </message>
    <message>
        <source>佛教的十斋日和观音斋日，每月都有</source>
        <translation type="unfinished">佛教的十齋日和觀音齋日，每月都有</translation>
    </message>
    <message>
        <source>公历</source>
        <translation type="unfinished">公曆</translation>
    </message>
    <message>
        <source>星期</source>
        <translation type="unfinished">星期</translation>
    </message>
    <message>
        <source>农历</source>
        <translation type="unfinished">農曆</translation>
    </message>
    <message>
        <source>节日</source>
        <translation type="unfinished">節日</translation>
    </message>
    <message>
        <source>类别</source>
        <translation type="unfinished">類別</translation>
    </message>
    <message>
        <source>双击一行查看那天的黄历</source>
        <translation type="unfinished">雙擊一行查看那天的黃曆</translation>
    </message>
    <message>
        <source>今天（%1）没有所选的节日。</source>
        <translation type="unfinished">今天（%1）沒有所選的節日。</translation>
    </message>
    <message>
        <source>今天（%1）：%2。</source>
        <translation type="unfinished">今天（%1）：%2。</translation>
    </message>
    <message>
        <source>下一个：%1 %2 %3，%4。</source>
        <translation type="unfinished">下一個：%1 %2 %3，%4。</translation>
    </message>
</context>
<context>
    <name>jx::PageTexts</name>
    <message>
        <source>黄历</source>
        <translation type="unfinished">黃曆</translation>
    </message>
    <message>
        <source>测算结果</source>
        <translation type="unfinished">測算結果</translation>
    </message>
    <message>
        <source>前一天</source>
        <translation type="unfinished">前一天</translation>
    </message>
    <message>
        <source>今天</source>
        <translation type="unfinished">今天</translation>
    </message>
    <message>
        <source>后一天</source>
        <translation type="unfinished">後一天</translation>
    </message>
    <message>
        <source>打印黄历页</source>
        <translation type="unfinished">打印黃曆頁</translation>
    </message>
    <message>
        <source>PageUp 前一天，PageDown 后一天，Home 今天</source>
        <translation type="unfinished">PageUp 前一天，PageDown 後一天，Home 今天</translation>
    </message>
    <message>
        <source>宜</source>
        <translation type="unfinished">宜</translation>
    </message>
    <message>
        <source>忌</source>
        <translation type="unfinished">忌</translation>
    </message>
    <message>
        <source>时辰宜忌</source>
        <translation type="unfinished">時辰宜忌</translation>
    </message>
    <message>
        <source>诸神方位</source>
        <translation type="unfinished">諸神方位</translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished">年</translation>
    </message>
    <message>
        <source>农历</source>
        <translation type="unfinished">農曆</translation>
    </message>
    <message>
        <source>子时跨两天。本行是本日开头的子时（00:00–00:59），干支按本日日干起（五鼠遁），值神、吉凶、宜忌都按本日看。
23:00–23:59 的夜子时，主流黄历算作次日的子时：请看次日的子时一行。</source>
        <translation type="unfinished">子時跨兩天。本行是本日開頭的子時（00:00–00:59），干支按本日日干起（五鼠遁），值神、吉凶、宜忌都按本日看。
23:00–23:59 的夜子時，主流黃曆算作次日的子時：請看次日的子時一行。</translation>
    </message>
    <message>
        <source>数据文件中没有时辰宜忌，各时辰只列干支、值神、吉凶与冲煞。</source>
        <translation type="unfinished">數據文件中沒有時辰宜忌，各時辰只列干支、值神、吉凶與沖煞。</translation>
    </message>
    <message>
        <source>福神</source>
        <translation type="unfinished">福神</translation>
    </message>
    <message>
        <source>歌诀说</source>
        <translation type="unfinished">歌訣說</translation>
    </message>
    <message>
        <source>通行说</source>
        <translation type="unfinished">通行說</translation>
    </message>
    <message>
        <source>福神的方位各家说法不一。
通行说：主流黄历的排法，甲、己日正北，乙日西南，丙日西北，丁日东南，戊日东北……
歌诀说：依“甲乙东南是福神，丙丁正东是堪宜，戊北己南庚辛坤，壬在乾方癸在西”。
所选说法会记住，下次打开时照用。</source>
        <translation type="unfinished">福神的方位各家說法不一。
通行說：主流黃曆的排法，甲、己日正北，乙日西南，丙日西北，丁日東南，戊日東北……
歌訣說：依“甲乙東南是福神，丙丁正東是堪宜，戊北己南庚辛坤，壬在乾方癸在西”。
所選說法會記住，下次打開時照用。</translation>
    </message>
    <message>
        <source>黄历所载宜忌、神煞、方位与时辰吉凶都是传统民俗说法，列出供了解与参考。</source>
        <translation type="unfinished">黃曆所載宜忌、神煞、方位與時辰吉凶都是傳統民俗說法，列出供瞭解與參考。</translation>
    </message>
    <message>
        <source>二十八宿</source>
        <translation type="unfinished">二十八宿</translation>
    </message>
    <message>
        <source>宿</source>
        <translation type="unfinished">宿</translation>
    </message>
    <message>
        <source>七曜</source>
        <translation type="unfinished">七曜</translation>
    </message>
    <message>
        <source>动物</source>
        <translation type="unfinished">動物</translation>
    </message>
    <message>
        <source>吉凶</source>
        <translation type="unfinished">吉凶</translation>
    </message>
    <message>
        <source>四象</source>
        <translation type="unfinished">四象</translation>
    </message>
    <message>
        <source>宿歌</source>
        <translation type="unfinished">宿歌</translation>
    </message>
    <message>
        <source>今日值宿：</source>
        <translation type="unfinished">今日值宿：</translation>
    </message>
    <message>
        <source>二十八宿逐日轮值，二十八天一轮，同一宿总落在同一个星期几。宿歌为旧时通书所载，所说吉凶是传统民俗说法，列出供了解与参考。</source>
        <translation type="unfinished">二十八宿逐日輪值，二十八天一輪，同一宿總落在同一個星期幾。宿歌為舊時通書所載，所說吉凶是傳統民俗說法，列出供瞭解與參考。</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <source>吉</source>
        <translation type="unfinished">吉</translation>
    </message>
    <message>
        <source>凶</source>
        <translation type="unfinished">凶</translation>
    </message>
</context>
<context>
    <name>jx::PairReadingWindow</name>
    <message>
        <source>配对</source>
        <translation type="unfinished">配對</translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished">保存</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <source>数据文件中没有%1与%2的配对资料。</source>
        <translation type="unfinished">數據文件中沒有%1與%2的配對資料。</translation>
    </message>
    <message>
        <source>无法保存文件：</source>
        <translation type="unfinished">無法保存文件：</translation>
    </message>
</context>
<context>
    <name>jx::QtPlatform</name>
    <message>
        <source>提示</source>
        <translation type="unfinished">提示</translation>
    </message>
</context>
<context>
    <name>jx::SignPairingWindow</name>
    <message>
        <source>星座配对</source>
        <translation type="unfinished">星座配對</translation>
    </message>
    <message>
        <source>你的星座：</source>
        <translation type="unfinished">你的星座：</translation>
    </message>
    <message>
        <source>对方星座：</source>
        <translation type="unfinished">對方星座：</translation>
    </message>
    <message>
        <source>星座配对是流行的星座说法，仅供娱乐参考。</source>
        <translation type="unfinished">星座配對是流行的星座說法，僅供娛樂參考。</translation>
    </message>
    <message>
        <source>你的生日：</source>
        <translation type="unfinished">你的生日：</translation>
    </message>
    <message>
        <source>你的生日</source>
        <translation type="unfinished">你的生日</translation>
    </message>
    <message>
        <source>对方生日：</source>
        <translation type="unfinished">對方生日：</translation>
    </message>
    <message>
        <source>对方生日</source>
        <translation type="unfinished">對方生日</translation>
    </message>
</context>
<context>
    <name>jx::TAbout</name>
    <message>
        <source>关于系统</source>
        <translation type="unfinished">關於系統</translation>
    </message>
    <message>
        <source>QQ：</source>
        <translation type="unfinished">QQ：</translation>
    </message>
    <message>
        <source>电话：</source>
        <translation type="unfinished">電話：</translation>
    </message>
</context>
<context>
    <name>jx::TFRM_Date</name>
    <message>
        <source>月</source>
        <translation type="unfinished">月</translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished">年</translation>
    </message>
    <message>
        <source>%1 交节时刻 %2（北京时间）</source>
        <translation type="unfinished">%1 交節時刻 %2（北京時間）</translation>
    </message>
    <message>
        <source>晴川日历</source>
        <translation type="unfinished">晴川日曆</translation>
    </message>
    <message>
        <source>单击改变年份</source>
        <translation type="unfinished">單擊改變年份</translation>
    </message>
    <message>
        <source>单击改变月份</source>
        <translation type="unfinished">單擊改變月份</translation>
    </message>
    <message>
        <source>年份</source>
        <translation type="unfinished">年份</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation type="unfinished">下一年</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation type="unfinished">上一年</translation>
    </message>
    <message>
        <source>月份</source>
        <translation type="unfinished">月份</translation>
    </message>
    <message>
        <source>下个月</source>
        <translation type="unfinished">下個月</translation>
    </message>
    <message>
        <source>上个月</source>
        <translation type="unfinished">上個月</translation>
    </message>
    <message>
        <source>今天</source>
        <translation type="unfinished">今天</translation>
    </message>
</context>
<context>
    <name>jx::TFormHuangdao</name>
    <message>
        <source>黄道吉日</source>
        <translation type="unfinished">黃道吉日</translation>
    </message>
    <message>
        <source>选择黄历：</source>
        <translation type="unfinished">選擇黃曆：</translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished">年</translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished">月</translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished">日</translation>
    </message>
    <message>
        <source>包括吉时</source>
        <translation type="unfinished">包括吉時</translation>
    </message>
    <message>
        <source>测算</source>
        <translation type="unfinished">測算</translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <source>当日统览：</source>
        <translation type="unfinished">當日統覽：</translation>
    </message>
    <message>
        <source>测算结果：</source>
        <translation type="unfinished">測算結果：</translation>
    </message>
    <message>
        <source>黄历名词解释：</source>
        <translation type="unfinished">黃曆名詞解釋：</translation>
    </message>
</context>
<context>
    <name>jx::TFrmQQhm</name>
    <message>
        <source>QQ号码测试</source>
        <translation type="unfinished">QQ號碼測試</translation>
    </message>
    <message>
        <source>QQ号码：</source>
        <translation type="unfinished">QQ號碼：</translation>
    </message>
    <message>
        <source>qq号码是：</source>
        <translation type="unfinished">qq號碼是：</translation>
    </message>
    <message>
        <source>请输入你的QQ号码！</source>
        <translation type="unfinished">請輸入你的QQ號碼！</translation>
    </message>
</context>
<context>
    <name>jx::TFrmWangming</name>
    <message>
        <source>网名与性格</source>
        <translation type="unfinished">網名與性格</translation>
    </message>
    <message>
        <source>输入网名：</source>
        <translation type="unfinished">輸入網名：</translation>
    </message>
    <message>
        <source>测算</source>
        <translation type="unfinished">測算</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <source>测算结果</source>
        <translation type="unfinished">測算結果</translation>
    </message>
    <message>
        <source>请输入你的网名！</source>
        <translation type="unfinished">請輸入你的網名！</translation>
    </message>
    <message>
        <source>你的网名：</source>
        <translation type="unfinished">你的網名：</translation>
    </message>
    <message>
        <source>你的性格：</source>
        <translation type="unfinished">你的性格：</translation>
    </message>
    <message>
        <source>请重新输入网名，请不要输入特殊字符！</source>
        <translation type="unfinished">請重新輸入網名，請不要輸入特殊字符！</translation>
    </message>
</context>
<context>
    <name>jx::TFrm_NanNv</name>
    <message>
        <source>生男生女</source>
        <translation type="unfinished">生男生女</translation>
    </message>
    <message>
        <source>18到31岁</source>
        <translation type="unfinished">18到31歲</translation>
    </message>
    <message>
        <source>32到44岁</source>
        <translation type="unfinished">32到44歲</translation>
    </message>
</context>
<context>
    <name>jx::TFrm_SJcs</name>
    <message>
        <source>手机号码测算</source>
        <translation type="unfinished">手機號碼測算</translation>
    </message>
    <message>
        <source>输入号码：</source>
        <translation type="unfinished">輸入號碼：</translation>
    </message>
    <message>
        <source>测算</source>
        <translation type="unfinished">測算</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <source>请注意：手机号码是11位，请正确输入。</source>
        <translation type="unfinished">請注意：手機號碼是11位，請正確輸入。</translation>
    </message>
    <message>
        <source>测算结果</source>
        <translation type="unfinished">測算結果</translation>
    </message>
    <message>
        <source>手机号码是：</source>
        <translation type="unfinished">手機號碼是：</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation type="unfinished">狀態：</translation>
    </message>
    <message>
        <source>吉凶：</source>
        <translation type="unfinished">吉凶：</translation>
    </message>
    <message>
        <source>具体表现：</source>
        <translation type="unfinished">具體表現：</translation>
    </message>
    <message>
        <source>注：有些人会问，手机号码为什么会影响一个人的运势？其实这就像风水、阳宅会影响运势命运的意义是一样的。虽然这只是一个号码，但是它与您的生活息息相关，也代表您与所有人的沟通桥梁！</source>
        <translation type="unfinished">注：有些人會問，手機號碼為什麼會影響一個人的運勢？其實這就像風水、陽宅會影響運勢命運的意義是一樣的。雖然這只是一個號碼，但是它與您的生活息息相關，也代表您與所有人的溝通橋樑！</translation>
    </message>
    <message>
        <source>请输入11位手机号码！</source>
        <translation type="unfinished">請輸入11位手機號碼！</translation>
    </message>
</context>
<context>
    <name>jx::TFrm_SxPeid</name>
    <message>
        <source>生肖配对</source>
        <translation type="unfinished">生肖配對</translation>
    </message>
    <message>
        <source>男的生肖：</source>
        <translation type="unfinished">男的生肖：</translation>
    </message>
    <message>
        <source>女的生肖：</source>
        <translation type="unfinished">女的生肖：</translation>
    </message>
    <message>
        <source>配对</source>
        <translation type="unfinished">配對</translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished">保存</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
</context>
<context>
    <name>jx::TFrm_onther</name>
    <message>
        <source>任意号码分析</source>
        <translation type="unfinished">任意號碼分析</translation>
    </message>
    <message>
        <source>任意号码：</source>
        <translation type="unfinished">任意號碼：</translation>
    </message>
    <message>
        <source>输入号码是：</source>
        <translation type="unfinished">輸入號碼是：</translation>
    </message>
    <message>
        <source>请输入你的号码！</source>
        <translation type="unfinished">請輸入你的號碼！</translation>
    </message>
</context>
<context>
    <name>jx::TFrm_servers</name>
    <message>
        <source>客户服务</source>
        <translation type="unfinished">客戶服務</translation>
    </message>
</context>
<context>
    <name>jx::TFrmmain</name>
    <message>
        <source>打喷嚏占卜吉凶</source>
        <translation type="unfinished">打噴嚏占卜吉凶</translation>
    </message>
    <message>
        <source>面热测吉凶</source>
        <translation type="unfinished">面熱測吉凶</translation>
    </message>
    <message>
        <source>心惊测吉凶</source>
        <translation type="unfinished">心驚測吉凶</translation>
    </message>
    <message>
        <source>犬吠测吉凶</source>
        <translation type="unfinished">犬吠測吉凶</translation>
    </message>
    <message>
        <source>眼跳测吉凶</source>
        <translation type="unfinished">眼跳測吉凶</translation>
    </message>
    <message>
        <source>耳热测吉凶</source>
        <translation type="unfinished">耳熱測吉凶</translation>
    </message>
    <message>
        <source>耳鸣测吉凶</source>
        <translation type="unfinished">耳鳴測吉凶</translation>
    </message>
    <message>
        <source>感谢你的使用,软件是最新版无需升级!</source>
        <translation type="unfinished">感謝你的使用,軟件是最新版無需升級!</translation>
    </message>
    <message>
        <source>简繁体</source>
        <translation type="unfinished">簡繁體</translation>
    </message>
    <message>
        <source>退出系统</source>
        <translation type="unfinished">退出系統</translation>
    </message>
    <message>
        <source>黄道吉日</source>
        <translation type="unfinished">黃道吉日</translation>
    </message>
    <message>
        <source>吉日查询</source>
        <translation type="unfinished">吉日查詢</translation>
    </message>
    <message>
        <source>开市吉日</source>
        <translation type="unfinished">開市吉日</translation>
    </message>
    <message>
        <source>交易吉日</source>
        <translation type="unfinished">交易吉日</translation>
    </message>
    <message>
        <source>嫁娶吉日</source>
        <translation type="unfinished">嫁娶吉日</translation>
    </message>
    <message>
        <source>入宅吉日</source>
        <translation type="unfinished">入宅吉日</translation>
    </message>
    <message>
        <source>入学吉日</source>
        <translation type="unfinished">入學吉日</translation>
    </message>
    <message>
        <source>纳财吉日</source>
        <translation type="unfinished">納財吉日</translation>
    </message>
    <message>
        <source>订盟吉日</source>
        <translation type="unfinished">訂盟吉日</translation>
    </message>
    <message>
        <source>安门吉日</source>
        <translation type="unfinished">安門吉日</translation>
    </message>
    <message>
        <source>出行吉日</source>
        <translation type="unfinished">出行吉日</translation>
    </message>
    <message>
        <source>开光吉日</source>
        <translation type="unfinished">開光吉日</translation>
    </message>
    <message>
        <source>求嗣吉日</source>
        <translation type="unfinished">求嗣吉日</translation>
    </message>
    <message>
        <source>祈福吉日</source>
        <translation type="unfinished">祈福吉日</translation>
    </message>
    <message>
        <source>破土吉日</source>
        <translation type="unfinished">破土吉日</translation>
    </message>
    <message>
        <source>祭祀吉日</source>
        <translation type="unfinished">祭祀吉日</translation>
    </message>
    <message>
        <source>安葬吉日</source>
        <translation type="unfinished">安葬吉日</translation>
    </message>
    <message>
        <source>占元旦日阴晴</source>
        <translation type="unfinished">占元旦日陰晴</translation>
    </message>
    <message>
        <source>占元旦值十干</source>
        <translation type="unfinished">占元旦值十干</translation>
    </message>
    <message>
        <source>占四季甲子日雨</source>
        <translation type="unfinished">占四季甲子日雨</translation>
    </message>
    <message>
        <source>占立春 春分日</source>
        <translation type="unfinished">占立春 春分日</translation>
    </message>
    <message>
        <source>占立夏 夏至日</source>
        <translation type="unfinished">占立夏 夏至日</translation>
    </message>
    <message>
        <source>占立秋 秋分日</source>
        <translation type="unfinished">占立秋 秋分日</translation>
    </message>
    <message>
        <source>占立冬 冬至日</source>
        <translation type="unfinished">占立冬 冬至日</translation>
    </message>
    <message>
        <source>占雷鸣日</source>
        <translation type="unfinished">占雷鳴日</translation>
    </message>
    <message>
        <source>占天</source>
        <translation type="unfinished">占天</translation>
    </message>
    <message>
        <source>占云</source>
        <translation type="unfinished">占雲</translation>
    </message>
    <message>
        <source>占风</source>
        <translation type="unfinished">占風</translation>
    </message>
    <message>
        <source>占日</source>
        <translation type="unfinished">占日</translation>
    </message>
    <message>
        <source>占火</source>
        <translation type="unfinished">占火</translation>
    </message>
    <message>
        <source>占雾</source>
        <translation type="unfinished">占霧</translation>
    </message>
    <message>
        <source>占雷电</source>
        <translation type="unfinished">占雷電</translation>
    </message>
    <message>
        <source>占鹊噪</source>
        <translation type="unfinished">占鵲噪</translation>
    </message>
    <message>
        <source>占彩虹</source>
        <translation type="unfinished">占彩虹</translation>
    </message>
    <message>
        <source>占灯花</source>
        <translation type="unfinished">占燈花</translation>
    </message>
    <message>
        <source>风水择日口诀</source>
        <translation type="unfinished">風水擇日口訣</translation>
    </message>
    <message>
        <source>风水择日之入殓安葬的呼</source>
        <translation type="unfinished">風水擇日之入殮安葬的呼</translation>
    </message>
    <message>
        <source>风水择日之逐日大殓吉时</source>
        <translation type="unfinished">風水擇日之逐日大殮吉時</translation>
    </message>
    <message>
        <source>风水择日之若干五行</source>
        <translation type="unfinished">風水擇日之若干五行</translation>
    </message>
    <message>
        <source>论风水择日之贵人禄马</source>
        <translation type="unfinished">論風水擇日之貴人祿馬</translation>
    </message>
    <message>
        <source>论风水择日之补山相主</source>
        <translation type="unfinished">論風水擇日之補山相主</translation>
    </message>
    <message>
        <source>风水择日之竖造论用</source>
        <translation type="unfinished">風水擇日之豎造論用</translation>
    </message>
    <message>
        <source>风水择日之安葬论用</source>
        <translation type="unfinished">風水擇日之安葬論用</translation>
    </message>
    <message>
        <source>择日之法</source>
        <translation type="unfinished">擇日之法</translation>
    </message>
    <message>
        <source>择日步骤方法</source>
        <translation type="unfinished">擇日步驟方法</translation>
    </message>
    <message>
        <source>正五行择日法</source>
        <translation type="unfinished">正五行擇日法</translation>
    </message>
    <message>
        <source>二十八宿吉凶</source>
        <translation type="unfinished">二十八宿吉凶</translation>
    </message>
    <message>
        <source>三元五腊圣诞日期</source>
        <translation type="unfinished">三元五臘聖誕日期</translation>
    </message>
    <message>
        <source>六十甲子亡命安葬...</source>
        <translation type="unfinished">六十甲子亡命安葬...</translation>
    </message>
    <message>
        <source>董公择日法</source>
        <translation type="unfinished">董公擇日法</translation>
    </message>
    <message>
        <source>二十八宿值日占...</source>
        <translation type="unfinished">二十八宿值日占...</translation>
    </message>
    <message>
        <source>金符经</source>
        <translation type="unfinished">金符經</translation>
    </message>
    <message>
        <source>风水择日</source>
        <translation type="unfinished">風水擇日</translation>
    </message>
    <message>
        <source>神像开光择日</source>
        <translation type="unfinished">神像開光擇日</translation>
    </message>
    <message>
        <source>企业开张择日</source>
        <translation type="unfinished">企業開張擇日</translation>
    </message>
    <message>
        <source>动土装修装饰择日</source>
        <translation type="unfinished">動土裝修裝飾擇日</translation>
    </message>
    <message>
        <source>入宅搬迁择日</source>
        <translation type="unfinished">入宅搬遷擇日</translation>
    </message>
    <message>
        <source>嫁娶择日之玉历碎金赋</source>
        <translation type="unfinished">嫁娶擇日之玉曆碎金賦</translation>
    </message>
    <message>
        <source>择日之嫁娶论用</source>
        <translation type="unfinished">擇日之嫁娶論用</translation>
    </message>
    <message>
        <source>嫁娶择日要论</source>
        <translation type="unfinished">嫁娶擇日要論</translation>
    </message>
    <message>
        <source>安灶修厨之择日</source>
        <translation type="unfinished">安灶修廚之擇日</translation>
    </message>
    <message>
        <source>择日之论朱雀入宫</source>
        <translation type="unfinished">擇日之論朱雀入宮</translation>
    </message>
    <message>
        <source>星座配对</source>
        <translation type="unfinished">星座配對</translation>
    </message>
    <message>
        <source>生肖配对</source>
        <translation type="unfinished">生肖配對</translation>
    </message>
    <message>
        <source>血型配对</source>
        <translation type="unfinished">血型配對</translation>
    </message>
    <message>
        <source>周公解析</source>
        <translation type="unfinished">周公解析</translation>
    </message>
    <message>
        <source>解梦全书</source>
        <translation type="unfinished">解夢全書</translation>
    </message>
    <message>
        <source>打喷嚏占卜</source>
        <translation type="unfinished">打噴嚏占卜</translation>
    </message>
    <message>
        <source>面热测占卜</source>
        <translation type="unfinished">面熱測占卜</translation>
    </message>
    <message>
        <source>心惊测占卜</source>
        <translation type="unfinished">心驚測占卜</translation>
    </message>
    <message>
        <source>犬吠测占卜</source>
        <translation type="unfinished">犬吠測占卜</translation>
    </message>
    <message>
        <source>眼跳测占卜</source>
        <translation type="unfinished">眼跳測占卜</translation>
    </message>
    <message>
        <source>耳热测占卜</source>
        <translation type="unfinished">耳熱測占卜</translation>
    </message>
    <message>
        <source>耳鸣测占卜</source>
        <translation type="unfinished">耳鳴測占卜</translation>
    </message>
    <message>
        <source>手机号码分析</source>
        <translation type="unfinished">手機號碼分析</translation>
    </message>
    <message>
        <source>QQ号码分析</source>
        <translation type="unfinished">QQ號碼分析</translation>
    </message>
    <message>
        <source>更多数字分析</source>
        <translation type="unfinished">更多數字分析</translation>
    </message>
    <message>
        <source>网名分析</source>
        <translation type="unfinished">網名分析</translation>
    </message>
    <message>
        <source>生男生女</source>
        <translation type="unfinished">生男生女</translation>
    </message>
    <message>
        <source>万年历法</source>
        <translation type="unfinished">萬年曆法</translation>
    </message>
    <message>
        <source>八字排盘</source>
        <translation type="unfinished">八字排盤</translation>
    </message>
    <message>
        <source>客户服务</source>
        <translation type="unfinished">客戶服務</translation>
    </message>
    <message>
        <source>给我们发邮件</source>
        <translation type="unfinished">給我們發郵件</translation>
    </message>
    <message>
        <source>与QQ对话</source>
        <translation type="unfinished">與QQ對話</translation>
    </message>
    <message>
        <source>公司主页</source>
        <translation type="unfinished">公司主頁</translation>
    </message>
    <message>
        <source>关于系统</source>
        <translation type="unfinished">關於系統</translation>
    </message>
    <message>
        <source>软件升级</source>
        <translation type="unfinished">軟件升級</translation>
    </message>
    <message>
        <source>系统(&amp;S)</source>
        <translation type="unfinished">系統(&amp;S)</translation>
    </message>
    <message>
        <source>吉日(&amp;D)</source>
        <translation type="unfinished">吉日(&amp;D)</translation>
    </message>
    <message>
        <source>日卜(&amp;R)</source>
        <translation type="unfinished">日卜(&amp;R)</translation>
    </message>
    <message>
        <source>择日(&amp;Z)</source>
        <translation type="unfinished">擇日(&amp;Z)</translation>
    </message>
    <message>
        <source>配对(&amp;P)</source>
        <translation type="unfinished">配對(&amp;P)</translation>
    </message>
    <message>
        <source>解梦(&amp;Q)</source>
        <translation type="unfinished">解夢(&amp;Q)</translation>
    </message>
    <message>
        <source>占卜(&amp;B)</source>
        <translation type="unfinished">占卜(&amp;B)</translation>
    </message>
    <message>
        <source>工具(&amp;G)</source>
        <translation type="unfinished">工具(&amp;G)</translation>
    </message>
    <message>
        <source>服务(&amp;F)</source>
        <translation type="unfinished">服務(&amp;F)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation type="unfinished">幫助(&amp;H)</translation>
    </message>
    <message>
        <source>查询</source>
        <translation type="unfinished">查詢</translation>
    </message>
    <message>
        <source>本日吉日</source>
        <translation type="unfinished">本日吉日</translation>
    </message>
    <message>
        <source>软件主页</source>
        <translation type="unfinished">軟件主頁</translation>
    </message>
    <message>
        <source>QQ对话</source>
        <translation type="unfinished">QQ對話</translation>
    </message>
    <message>
        <source>求医吉日</source>
        <translation type="unfinished">求醫吉日</translation>
    </message>
    <message>
        <source>解除吉日</source>
        <translation type="unfinished">解除吉日</translation>
    </message>
    <message>
        <source>破屋吉日</source>
        <translation type="unfinished">破屋吉日</translation>
    </message>
    <message>
        <source>塑绘吉日</source>
        <translation type="unfinished">塑繪吉日</translation>
    </message>
    <message>
        <source>纳采吉日</source>
        <translation type="unfinished">納采吉日</translation>
    </message>
    <message>
        <source>除服吉日</source>
        <translation type="unfinished">除服吉日</translation>
    </message>
    <message>
        <source>成服吉日</source>
        <translation type="unfinished">成服吉日</translation>
    </message>
    <message>
        <source>纳婿吉日</source>
        <translation type="unfinished">納婿吉日</translation>
    </message>
    <message>
        <source>入殓吉日</source>
        <translation type="unfinished">入殮吉日</translation>
    </message>
    <message>
        <source>立碑吉日</source>
        <translation type="unfinished">立碑吉日</translation>
    </message>
    <message>
        <source>出火吉日</source>
        <translation type="unfinished">出火吉日</translation>
    </message>
    <message>
        <source>修造吉日</source>
        <translation type="unfinished">修造吉日</translation>
    </message>
    <message>
        <source>动土吉日</source>
        <translation type="unfinished">動土吉日</translation>
    </message>
    <message>
        <source>造桥吉日</source>
        <translation type="unfinished">造橋吉日</translation>
    </message>
    <message>
        <source>栽种吉日</source>
        <translation type="unfinished">栽種吉日</translation>
    </message>
    <message>
        <source>牧养吉日</source>
        <translation type="unfinished">牧養吉日</translation>
    </message>
    <message>
        <source>纳畜吉日</source>
        <translation type="unfinished">納畜吉日</translation>
    </message>
    <message>
        <source>移徙吉日</source>
        <translation type="unfinished">移徙吉日</translation>
    </message>
    <message>
        <source>盖屋吉日</source>
        <translation type="unfinished">蓋屋吉日</translation>
    </message>
    <message>
        <source>安床吉日</source>
        <translation type="unfinished">安床吉日</translation>
    </message>
    <message>
        <source>起基吉日</source>
        <translation type="unfinished">起基吉日</translation>
    </message>
    <message>
        <source>安香吉日</source>
        <translation type="unfinished">安香吉日</translation>
    </message>
    <message>
        <source>挂匾吉日</source>
        <translation type="unfinished">掛匾吉日</translation>
    </message>
    <message>
        <source>拆卸吉日</source>
        <translation type="unfinished">拆卸吉日</translation>
    </message>
    <message>
        <source>置产吉日</source>
        <translation type="unfinished">置產吉日</translation>
    </message>
    <message>
        <source>沐浴吉日</source>
        <translation type="unfinished">沐浴吉日</translation>
    </message>
    <message>
        <source>捕捉吉日</source>
        <translation type="unfinished">捕捉吉日</translation>
    </message>
    <message>
        <source>理发吉日</source>
        <translation type="unfinished">理髮吉日</translation>
    </message>
    <message>
        <source>修坟吉日</source>
        <translation type="unfinished">修墳吉日</translation>
    </message>
    <message>
        <source>问名吉日</source>
        <translation type="unfinished">問名吉日</translation>
    </message>
    <message>
        <source>裁衣吉日</source>
        <translation type="unfinished">裁衣吉日</translation>
    </message>
    <message>
        <source>作灶吉日</source>
        <translation type="unfinished">作灶吉日</translation>
    </message>
    <message>
        <source>上梁吉日</source>
        <translation type="unfinished">上樑吉日</translation>
    </message>
    <message>
        <source>扫舍吉日</source>
        <translation type="unfinished">掃舍吉日</translation>
    </message>
    <message>
        <source>习艺吉日</source>
        <translation type="unfinished">習藝吉日</translation>
    </message>
    <message>
        <source>结网吉日</source>
        <translation type="unfinished">結網吉日</translation>
    </message>
    <message>
        <source>合帐吉日</source>
        <translation type="unfinished">合帳吉日</translation>
    </message>
    <message>
        <source>吉日分类</source>
        <translation type="unfinished">吉日分類</translation>
    </message>
    <message>
        <source>其他查询</source>
        <translation type="unfinished">其他查詢</translation>
    </message>
    <message>
        <source>选择黄历：</source>
        <translation type="unfinished">選擇黃曆：</translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished">年</translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished">月</translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished">日</translation>
    </message>
    <message>
        <source>吉星择日通</source>
        <translation type="unfinished">吉星擇日通</translation>
    </message>
    <message>
        <source>询问</source>
        <translation type="unfinished">詢問</translation>
    </message>
    <message>
        <source>您是否确定要退出系统？</source>
        <translation type="unfinished">您是否確定要退出系統？</translation>
    </message>
    <message>
        <source>欢迎使用吉星择日通！吉星软件工作室竭诚为您服务&#x3000;电话：020-38861988&#x3000;QQ：800061988</source>
        <translation type="unfinished">歡迎使用吉星擇日通！吉星軟件工作室竭誠為您服務　電話：020-38861988　QQ：800061988</translation>
    </message>
</context>
<context>
    <name>jx::TopicWindow</name>
    <message>
        <source>题目</source>
        <translation type="unfinished">題目</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
</context>
<context>
    <name>jx::WeatherLoreWindow</name>
    <message>
        <source>项目</source>
        <translation type="unfinished">項目</translation>
    </message>
    <message>
        <source>公历</source>
        <translation type="unfinished">公曆</translation>
    </message>
    <message>
        <source>农历·干支</source>
        <translation type="unfinished">農曆·干支</translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished">說明</translation>
    </message>
    <message>
        <source>%1年的日子</source>
        <translation type="unfinished">%1年的日子</translation>
    </message>
    <message>
        <source>与这些日子相应的说法</source>
        <translation type="unfinished">與這些日子相應的說法</translation>
    </message>
    <message>
        <source>民间谚语与旧说</source>
        <translation type="unfinished">民間諺語與舊說</translation>
    </message>
    <message>
        <source>正文</source>
        <translation type="unfinished">正文</translation>
    </message>
    <message>
        <source>日卜</source>
        <translation type="unfinished">日卜</translation>
    </message>
    <message>
        <source>这些是民间流传的农谚和占候旧说，仅供了解传统文化，不能代替天气预报。</source>
        <translation type="unfinished">這些是民間流傳的農諺和占候舊說，僅供瞭解傳統文化，不能代替天氣預報。</translation>
    </message>
</context>
<context>
    <name>jx::YearChooser</name>
    <message>
        <source>年份：</source>
        <translation type="unfinished">年份：</translation>
    </message>
    <message>
        <source>年份</source>
        <translation type="unfinished">年份</translation>
    </message>
    <message>
        <source>今年</source>
        <translation type="unfinished">今年</translation>
    </message>
</context>
<context>
    <name>jx::readings::NumberWindow</name>
    <message>
        <source>测算</source>
        <translation type="unfinished">測算</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <source>测算结果</source>
        <translation type="unfinished">測算結果</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation type="unfinished">狀態：</translation>
    </message>
    <message>
        <source>吉凶：</source>
        <translation type="unfinished">吉凶：</translation>
    </message>
    <message>
        <source>具体表现：</source>
        <translation type="unfinished">具體表現：</translation>
    </message>
</context>
</TS>
