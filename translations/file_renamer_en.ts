<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutText</name>
    <message>
        <source>Qorvane文件批量重命名工具
版本 %1

版权所有 © 2024 Qorvane。保留所有权利。
本程序使用 Qt %2（LGPL v3）、ICU、libzip、Expat、FreeXL、Exiv2 和 libxlsxwriter。

%3</source>
        <extracomment>%1: the version; %2: the version of Qt; %3: the project&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileRenamerApp</name>
    <message>
        <source>恢复默认设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有页面的设置和文件夹、窗口的大小和位置都将恢复为默认值。是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所选的语言将在程序下次启动时生效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>稍后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法重新启动程序，请手动启动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qorvane文件批量重命名工具</source>
        <extracomment>The window&apos;s title; the web address follows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按前缀+数字重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义批量重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel 批量重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次重命名未完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不再恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复原名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderDrop</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请拖入文件夹。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>撤销此次重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <extracomment>%1: the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销此次复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <extracomment>%1: the system error; %2: the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制记录已损坏，无法读取。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次重命名已不需要恢复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名记录-%1.csv</source>
        <extracomment>The file name an export is offered under; %1: when the run began.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出重命名记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 已存在，要替换它吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出失败：%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>已导出 %n 项：
%1

A 列为原名称，B 列为新名称，C 列为结果，D 列为原因。在表格软件中另存为 .xlsx 后，可在“Excel 批量重命名”中载入，按 A、B 两列重做这次重命名。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>文件夹不存在或无法访问：
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法在文件管理器中打开文件夹：
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复原名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>筛选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>筛选：原名称、新名称或原因中含有的文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次重命名的项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取这次的项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>共 %n 项</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示 %1 项，共 %n 项</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>还没有任何记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择一条记录，查看其中的项目。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>编号</source>
        <extracomment>The page a past run was made on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去除文字</source>
        <extracomment>The page a past run was made on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机</source>
        <extracomment>The page a past run was made on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <extracomment>The page a past run was made on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <extracomment>What a past run was: a restore.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <extracomment>What a past run was: an undo.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名</source>
        <extracomment>What a past run was: a rename.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <extracomment>What a past run was: a copy pass.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已完成</source>
        <extracomment>The state of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已撤销</source>
        <extracomment>The state of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未完成</source>
        <comment>run state</comment>
        <extracomment>The state of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志损坏</source>
        <extracomment>The state of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在进行</source>
        <extracomment>The state of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功</source>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失败</source>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未改动</source>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未完成</source>
        <comment>item result</comment>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已复制</source>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名已取消，未改名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名被中断，没有完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次重命名</source>
        <extracomment>The start of a sentence about a past rename, as in “This rename is still going on”.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次恢复</source>
        <extracomment>The start of a sentence about a past restore.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次撤销</source>
        <extracomment>The start of a sentence about a past undo.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次复制</source>
        <extracomment>The start of a sentence about a past copy pass.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制记录已损坏，无法读取，不能撤销。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复日志已损坏，无法读取，不能撤销。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1仍在进行中（可能在另一个窗口中），结束后才能撤销。</source>
        <extracomment>%1: a past run, as in “This rename”.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次复制的副本已移到回收站。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1已经撤销。</source>
        <extracomment>%1: a past run, as in “This rename”.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1没有完成，但它要撤销的那次重命名之后已被撤销或恢复，无需再做。</source>
        <extracomment>%1: a past run, as in “This undo”.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1没有完成，不能撤销；“恢复原名称”把其中的项目改回重命名前的名称。</source>
        <extracomment>%1: a past run, as in “This rename”.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是一次恢复，不能再撤销；如需重做原来的重命名，可导出这次的项目，按其中的名称重新重命名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是一次撤销，不能再撤销；如需重做原来的重命名，可导出这次的项目，按其中的名称重新重命名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次复制没有生成任何副本，无需撤销。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“撤销此次复制”把复制之后未被改动的副本移到回收站；改动过的副本保留不动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“撤销此次重命名”把仍是这次重命名后名称的项目改回原名称；之后又被改名的项目保留不动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要撤销 %1 的这次重命名（%2）吗？
文件夹：%3

</source>
        <extracomment>%1: when the run began; %2: its page; %3: its folder. The counts follow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个项目仍是这次重命名后的名称，将改回原名称；</source>
        <extracomment>%1: a count of items.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个项目之后已被再次改名，保留不动。</source>
        <extracomment>%1: a count of items.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另有 %1 个项目找不到。</source>
        <extracomment>%1: a count of items.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另有 %1 个项目已是原名称。</source>
        <extracomment>%1: a count of items.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可撤销的项目：没有项目仍是这次重命名后的名称（%1 个项目之后已被再次改名，%2 个项目找不到，%3 个项目已是原名称）。</source>
        <extracomment>%1 items renamed since, %2 not found, %3 already under their old names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要撤销 %1 的这次复制吗？
输出目录：%2

</source>
        <extracomment>%1: when the copy pass began; %2: its output folder. The counts follow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个副本复制之后未被改动，将移到回收站（不会删除）；</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个副本之后已被改动，保留不动。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另有 %1 个副本找不到。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可移到回收站的副本：%1 个副本复制之后已被改动，%2 个副本找不到。</source>
        <extracomment>%1 copies changed since, %2 not found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已移到回收站：%1 个副本。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消，其余副本没有移动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个副本复制之后已被改动，保留不动。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个副本找不到。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个副本未能移到回收站。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未能在复制记录中记下这次撤销（%1）。</source>
        <extracomment>%1: the system error.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：未能移到回收站（%2）</source>
        <extracomment>%1: the copy; %2: why the trash refused it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：复制之后已被改动</source>
        <extracomment>%1: the copy.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：找不到该副本</source>
        <extracomment>%1: the copy.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemTableModel</name>
    <message>
        <source>原名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原因</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>工具(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名记录…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于 Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameListPage</name>
    <message>
        <source>选择目标文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名结果</source>
        <extracomment>The folder made in the source folder for the copies when no output folder is given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取文件夹内容：%1</source>
        <extracomment>%1: the system error and the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <extracomment>%1: the system error and the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择有效的目标文件夹。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建输出目录失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制出的文件放在这里，源文件夹保持不变；留空时放在源文件夹下的“重命名结果”文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不处理隐藏项目：名称以“.”开头的，以及 Windows 上带隐藏或系统属性的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只处理这一种后缀的文件，可写作 mp4、.mp4 或 *.mp4，不区分大小写；留空或 * 表示全部文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勾选时，新名称比项目少也可以开始：只复制前面有新名称的项目，其余不复制；不勾选时，两者数量必须相同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只取列表中的第 1 个文件，按每行新名称各复制一份；适合用一个模板文件生成多个文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标文件夹（可拖入）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浏览源文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出目录（留空时自动输出到源文件夹下的“重命名结果”）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浏览输出目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>处理对象：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳过隐藏项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按类型筛选（仅对文件生效）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后缀：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后缀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>示例：mp4 / mp3；*或留空=全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新名称数量少于原对象时，只改前面对应数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单个源文件按名称列表批量复制命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明：处理结果写入输出目录，原文件夹保持原名称不变；勾选“批量复制命名”后，只取第1个文件作为源。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新名称（每行一个）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制原文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始重命名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameListWords</name>
    <message>
        <source>名称列表中重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出目录中已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个条目复制失败：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（未处理）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（没有对应的项目）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（将失败：%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功 %1 个，失败 %2 个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量复制命名完成：源文件 %1，输出目录：%2，%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>处理完成：输出目录：%1，%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，未处理 %1 个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（已取消）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未能写入复制记录（%1），这次复制不会出现在重命名记录中。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出目录位于要复制的“%1”之中，请另选输出目录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前列表来自另一个文件夹，不是“目标文件夹”中填写的文件夹。请在该输入框中按回车键（或点击“浏览...”）加载新文件夹的列表。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新名称数量（%1）不能多于原对象数量（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前新名称数量少于原对象数量。若只想改前面一部分，请勾选“新名称数量少于原对象时，只改前面对应数量”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>源对象不存在，无法复制命名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“单个源文件按名称列表批量复制命名”目前仅支持文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先在右侧输入新名称列表。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前没有可处理的对象。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>名称不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称不能为 . 或 ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称包含非法字符：%1</source>
        <extracomment>%1: the characters found that a name may not hold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘或文件夹为只读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正被其他程序使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到该项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能在不同磁盘之间移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <extracomment>%1: one of the errors above; %2: the system&apos;s own text for it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原名称重复出现在任务中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>源对象不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标名称重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>临时改名失败：%1</source>
        <extracomment>%1: the system error.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最终改名失败：%1</source>
        <extracomment>%1: the system error.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入恢复日志：%1</source>
        <extracomment>%1: the system error.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消后未能恢复原名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到该项目，可能已被其他程序移动或删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次重命名之后已被再次改名，未撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称在 Windows 上不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（已改名为 %1）</source>
        <extracomment>After a failure&apos;s reason; %1: the name the item has now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（仍在临时名称 %1）</source>
        <extracomment>After a failure&apos;s reason; %1: the temporary name the item has now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 -&gt; %2：%3</source>
        <extracomment>A failure line: %1 the old name, %2 the new name, %3 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A failure line: %1 the name, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复日志已损坏，无法使用：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次重命名已经结束，无需恢复：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次重命名没有完成，无法撤销：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次重命名已经撤销：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这次重命名仍在另一个窗口中进行：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹不存在或无法访问，恢复日志已保留，可稍后再试：
%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个位置现在是另一个文件夹，不是当时重命名的那个，没有改动任何项目；恢复日志已保留：
%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失败详情（部分）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... 还有 %1 条未显示</source>
        <extracomment>%1: how many failure lines are left out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRuns</name>
    <message>
        <source>撤销上次重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把本页上一次重命名的项目改回原名称（Ctrl+Z）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>浏览...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingRunGuard</name>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该文件夹有一次未完成的重命名，请先恢复原名称。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在完成，无法取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadWords</name>
    <message>
        <source>没有指定文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不存在：“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法访问文件：“%1”（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是一个文件夹，不是 Excel 文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是普通文件，无法作为 Excel 文件读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有读取该文件的权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取文件时出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件是空的（0 字节）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件是空的（0 字节），不是 Excel 工作簿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件内容不是 Excel 工作簿（既不是 .xlsx 也不是 .xls 格式）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法识别的文件类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已加密（受密码保护），请先取消密码再导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿中没有工作表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已损坏（工作簿数据无效）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中没有 Excel 工作簿数据（不是 .xls 文件）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件使用了无法识别的字符编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已损坏或不完整（无法识别 .xls 文件结构，错误码 %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取%2（文件可能已损坏，错误码 %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作表列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一个工作表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作表大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单元格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已损坏（复合文档目录中的名称无效）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中的 %1 含有不允许的 DOCTYPE 声明，已拒绝读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中的 %1 不是有效的 XML（第 %2 行：%3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语法错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>含有无效的字符或标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容在中途结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始标记与结束标记不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>属性重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文档结束后还有多余内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>引用了未定义的实体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字编码无法识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中的 %1 解压后超过 %2 MB，已停止读取（文件可能是恶意构造的压缩包）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中各部分解压后合计超过 %1 MB，已停止读取（文件可能是恶意构造的压缩包）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中的 %1 含有过多的 XML 元素（全部内容合计超过 %2 个），已停止读取（文件可能已损坏或是恶意构造的）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已损坏或不完整（无法识别其中的压缩包结构）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已损坏（压缩数据校验失败）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件使用了不支持的压缩方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取压缩包（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿中的工作表过多（超过 %1 个），文件可能已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件是压缩包，但其中没有 Excel 工作簿（不是 .xlsx 文件）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中缺少工作簿内容（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作表“%1”指向的内容不存在（缺少关系 %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作表“%1”指向的内容不存在（缺少 %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作表中有未知的单元格类型“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作表中的单元格位置“%1”无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单元格 %1 引用的共享字符串“%2”不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单元格 %1 是公式，文件中却没有保存它的计算结果（文件可能是由程序生成的），请先用 Excel 或 WPS 打开并保存一次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单元格 %1 的数值“%2”无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中的 %1 关系过多（超过 %2 个），文件可能已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中的单元格格式过多（超过 %1 个），文件可能已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单元格中的文字超过 %1 个字符，文件可能已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作表中的文字合计超过 %1 MB，已停止读取（文件过大或是恶意构造的）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件超过 %1 MB，不像是重命名规则，已停止读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行含有空字符，这不是可读取的文本文件（UTF-16 文本需要带 BOM）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行的引号没有配对的结束引号，文件可能不完整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行开始的引号中的文字超过 %2 个字符，可能缺少结束引号，文件可能已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法加载字符编码 %1 的转换表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法设置字符编码的转换方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法识别文件的字符编码（既不是 UTF-8，也不是 GB18030，UTF-16 文本需要带 BOM），请另存为 UTF-8 后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件标明为 UTF-16 编码，其中却有无效的字符，文件可能已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取时出错，文件可能已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件过大或结构异常，读取超出内存上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到读取程序 read_workbook，请重新安装本程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法启动读取程序 read_workbook，请重新安装本程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleTableModel</name>
    <message>
        <source>原文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匹配项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunListModel</name>
    <message>
        <source>源文件夹：%1
输出目录：%2</source>
        <extracomment>A copy pass&apos;s folders: %1 the source folder, %2 the output folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>页面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunOutcome</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>已取消：没有任何项目被改名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已撤销：成功 %1 个，失败 %2 个。</source>
        <extracomment>%1 items renamed back, %2 failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已恢复：成功 %1 个，失败 %2 个。</source>
        <extracomment>%1 items given their names back, %2 failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入恢复日志，没有任何项目被改名：%1</source>
        <extracomment>%1: why the journal could not be written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
恢复日志未能写完（%1），尚未移动的项目已改回原名称；下次启动时会提示检查这个文件夹。</source>
        <extracomment>Added to a summary; %1: the system error.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的撤销没有完成，但这个文件夹现在不存在或无法访问（例如移动硬盘没有连接）：
%1

恢复日志已保留。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的重命名没有完成，但这个文件夹现在不存在或无法访问（例如移动硬盘没有连接）：
%1

恢复日志已保留。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的撤销没有完成，但这个位置现在是另一个文件夹，不是当时重命名的那个：
%1

没有改动任何项目。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的重命名没有完成，但这个位置现在是另一个文件夹，不是当时重命名的那个：
%1

没有改动任何项目。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其中 %1 个项目仍在临时名称下，%2 个项目已是新名称，%3 个项目已是原名称</source>
        <extracomment>%1 items under temporary names, %2 under their new names, %3 under their old names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，%1 个项目已被改为其他名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，%1 个项目找不到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的撤销没有完成，%1：
%2

“恢复原名称”把它们都改回重命名前的名称（完成撤销）；“稍后”在下次启动时再问。</source>
        <extracomment>%1: what was found where; %2: the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的重命名没有完成，%1：
%2

“恢复原名称”把它们改回重命名前的名称；“稍后”在下次启动时再问。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复日志已损坏，无法读取：%1
其中记录的重命名不会被自动恢复。如有项目仍在以 .__tmp_renamer__ 开头的临时名称下，请手动改回。</source>
        <extracomment>%1: the journal file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>已取消：没有任何项目被改名，但 %n 个项目未能回到原名称。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %n 个临时名称的项目未列出</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorkKind</name>
    <message>
        <source>正在重命名…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在撤销…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在恢复原名称…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在复制…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在读取工作簿…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在读取记录…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在检查…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在移到回收站…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>正在检查…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在移到临时名称…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在改为新名称…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkbookPage</name>
    <message>
        <source>第一个工作表的 A 列为原名称，B 列为新名称，从第一行开始，不要标题行；也可用 .csv，或制表符分隔的 .txt / .tsv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消读取工作簿，页面保持原样。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <extracomment>%1: why the workbook could not be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载Excel失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel文件至少需要两列（原文件名、新文件名）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>已加载 %n 条重命名规则。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>目标文件夹（可拖入）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel 文件（前两列：原文件名、新文件名，可拖入）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择目标文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择Excel文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel files (*.xlsx *.xls *.csv *.tsv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请拖入 .xlsx / .xls / .csv / .txt 文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择目标文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先导入Excel文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未加载有效的重命名数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkbookWords</name>
    <message>
        <source>等待中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（同名不同扩展名）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（按前缀匹配）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 -&gt; %2：未知错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名完成！
成功：%1 个
失败：%2 个</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteWords</name>
    <message>
        <source>没有写入权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘是只读的，无法写入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已有同名的文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名或路径过长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（错误码 %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法使用系统临时文件夹中的临时文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超出 Excel 工作表的范围（最多 %1 行、%2 列）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单元格中的文字超过 32767 个字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成 xlsx 文件时出错（libxlsxwriter：%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出失败：%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qorvane文件批量重命名工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在“按前缀+数字重命名”页中打开的文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[文件夹]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
