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
        <translation>Qorvane Batch File Renamer
Version %1

Copyright © 2024 Qorvane. All rights reserved.
This program uses Qt %2 (LGPL v3), ICU, libzip, Expat, FreeXL, Exiv2 and libxlsxwriter.

%3</translation>
    </message>
</context>
<context>
    <name>FileRenamerApp</name>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore Default Settings</translation>
    </message>
    <message>
        <source>所有页面的设置和文件夹、窗口的大小和位置都将恢复为默认值。是否继续？</source>
        <translation>The settings and folders of every page and the size and position of the window will go back to their defaults. Continue?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>所选的语言将在程序下次启动时生效。</source>
        <translation>The chosen language takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>无法重新启动程序，请手动启动。</source>
        <translation>The program could not be restarted. Please start it again yourself.</translation>
    </message>
    <message>
        <source>Qorvane文件批量重命名工具</source>
        <extracomment>The window&apos;s title; the web address follows it.</extracomment>
        <translation>Qorvane Batch File Renamer</translation>
    </message>
    <message>
        <source>按前缀+数字重命名</source>
        <translation>Prefix + Number</translation>
    </message>
    <message>
        <source>自定义批量重命名</source>
        <translation>Custom Names</translation>
    </message>
    <message>
        <source>Excel 批量重命名</source>
        <translation>Names from Excel</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>上次重命名未完成</source>
        <translation>Last Rename Did Not Finish</translation>
    </message>
    <message>
        <source>不再恢复</source>
        <translation>Don&apos;t Restore</translation>
    </message>
    <message>
        <source>恢复原名称</source>
        <translation>Restore Original Names</translation>
    </message>
</context>
<context>
    <name>FolderDrop</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请拖入文件夹。</source>
        <translation>Please drop a folder.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>撤销此次重命名</source>
        <translation>Undo This Rename</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>撤销此次复制</source>
        <translation>Undo This Copy</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>复制记录已损坏，无法读取。</source>
        <translation>The copy record is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>这次重命名已不需要恢复。</source>
        <translation>This rename no longer needs restoring.</translation>
    </message>
    <message>
        <source>导出重命名记录</source>
        <translation>Export Rename History</translation>
    </message>
    <message>
        <source>文件夹不存在或无法访问：
%1</source>
        <translation>The folder does not exist or cannot be reached:
%1</translation>
    </message>
    <message>
        <source>无法在文件管理器中打开文件夹：
%1</source>
        <translation>The folder could not be opened in the file manager:
%1</translation>
    </message>
    <message>
        <source>重命名记录</source>
        <translation>Rename History</translation>
    </message>
    <message>
        <source>恢复原名称</source>
        <translation>Restore Original Names</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>筛选：原名称、新名称或原因中含有的文字</source>
        <translation>Filter: text in the original name, the new name or the reason</translation>
    </message>
    <message>
        <source>这次重命名的项目</source>
        <translation>Items of this run</translation>
    </message>
    <message>
        <source>无法读取这次的项目</source>
        <translation>The items of this run cannot be read</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 项</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示 %1 项，共 %n 项</source>
        <translation>
            <numerusform>%1 of %n item shown</numerusform>
            <numerusform>%1 of %n items shown</numerusform>
        </translation>
    </message>
    <message>
        <source>还没有任何记录。</source>
        <translation>There are no runs yet.</translation>
    </message>
    <message>
        <source>选择一条记录，查看其中的项目。</source>
        <translation>Select a run to see its items.</translation>
    </message>
    <message>
        <source>重命名记录-%1.xlsx</source>
        <extracomment>The file name an export is offered under; %1: when the run began.</extracomment>
        <translation>Rename history-%1.xlsx</translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>编号</source>
        <extracomment>The page a past run was made on.</extracomment>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>去除文字</source>
        <extracomment>The page a past run was made on.</extracomment>
        <translation>Text removal</translation>
    </message>
    <message>
        <source>随机</source>
        <extracomment>The page a past run was made on.</extracomment>
        <translation>Random</translation>
    </message>
    <message>
        <source>Excel</source>
        <extracomment>The page a past run was made on.</extracomment>
        <translation>Excel</translation>
    </message>
    <message>
        <source>恢复</source>
        <extracomment>What a past run was: a restore.</extracomment>
        <translation>Restore</translation>
    </message>
    <message>
        <source>撤销</source>
        <extracomment>What a past run was: an undo.</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重命名</source>
        <extracomment>What a past run was: a rename.</extracomment>
        <translation>Rename</translation>
    </message>
    <message>
        <source>复制</source>
        <extracomment>What a past run was: a copy pass.</extracomment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>已完成</source>
        <extracomment>The state of a past run.</extracomment>
        <translation>Finished</translation>
    </message>
    <message>
        <source>已撤销</source>
        <extracomment>The state of a past run.</extracomment>
        <translation>Undone</translation>
    </message>
    <message>
        <source>未完成</source>
        <comment>run state</comment>
        <extracomment>The state of a past run.</extracomment>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>日志损坏</source>
        <extracomment>The state of a past run.</extracomment>
        <translation>Journal damaged</translation>
    </message>
    <message>
        <source>正在进行</source>
        <extracomment>The state of a past run.</extracomment>
        <translation>In progress</translation>
    </message>
    <message>
        <source>成功</source>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation>Renamed</translation>
    </message>
    <message>
        <source>失败</source>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation>Failed</translation>
    </message>
    <message>
        <source>未改动</source>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>未完成</source>
        <comment>item result</comment>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>已复制</source>
        <extracomment>The result of one item of a past run.</extracomment>
        <translation>Copied</translation>
    </message>
    <message>
        <source>重命名已取消，未改名</source>
        <translation>The rename was cancelled before this item was renamed</translation>
    </message>
    <message>
        <source>重命名被中断，没有完成</source>
        <translation>The rename was interrupted and did not finish</translation>
    </message>
    <message>
        <source>这次重命名</source>
        <extracomment>The start of a sentence about a past rename, as in “This rename is still going on”.</extracomment>
        <translation>This rename</translation>
    </message>
    <message>
        <source>这次恢复</source>
        <extracomment>The start of a sentence about a past restore.</extracomment>
        <translation>This restore</translation>
    </message>
    <message>
        <source>这次撤销</source>
        <extracomment>The start of a sentence about a past undo.</extracomment>
        <translation>This undo</translation>
    </message>
    <message>
        <source>这次复制</source>
        <extracomment>The start of a sentence about a past copy pass.</extracomment>
        <translation>This copy</translation>
    </message>
    <message>
        <source>复制记录已损坏，无法读取，不能撤销。</source>
        <translation>The copy record is damaged and cannot be read, so the copy cannot be undone.</translation>
    </message>
    <message>
        <source>恢复日志已损坏，无法读取，不能撤销。</source>
        <translation>The recovery journal is damaged and cannot be read, so the run cannot be undone.</translation>
    </message>
    <message>
        <source>%1仍在进行中（可能在另一个窗口中），结束后才能撤销。</source>
        <extracomment>%1: a past run, as in “This rename”.</extracomment>
        <translation>%1 is still in progress (perhaps in another window); it can be undone once it has ended.</translation>
    </message>
    <message>
        <source>这次复制的副本已移到回收站。</source>
        <translation>The copies of this copy have been moved to the trash already.</translation>
    </message>
    <message>
        <source>%1已经撤销。</source>
        <extracomment>%1: a past run, as in “This rename”.</extracomment>
        <translation>%1 has been undone already.</translation>
    </message>
    <message>
        <source>%1没有完成，但它要撤销的那次重命名之后已被撤销或恢复，无需再做。</source>
        <extracomment>%1: a past run, as in “This undo”.</extracomment>
        <translation>%1 did not finish, but the rename it was taking back has been undone or restored since; nothing is left to do.</translation>
    </message>
    <message>
        <source>%1没有完成，不能撤销；“恢复原名称”把其中的项目改回重命名前的名称。</source>
        <extracomment>%1: a past run, as in “This rename”.</extracomment>
        <translation>%1 did not finish and cannot be undone; &quot;Restore Original Names&quot; gives its items the names they had before the rename.</translation>
    </message>
    <message>
        <source>这是一次恢复，不能再撤销；如需重做原来的重命名，可导出这次的项目，按其中的名称重新重命名。</source>
        <translation>This was a restore, which cannot be undone itself; to do the original rename again, export this run&apos;s items and rename by the names in them.</translation>
    </message>
    <message>
        <source>这是一次撤销，不能再撤销；如需重做原来的重命名，可导出这次的项目，按其中的名称重新重命名。</source>
        <translation>This was an undo, which cannot be undone itself; to do the original rename again, export this run&apos;s items and rename by the names in them.</translation>
    </message>
    <message>
        <source>这次复制没有生成任何副本，无需撤销。</source>
        <translation>This copy made no copies; there is nothing to undo.</translation>
    </message>
    <message>
        <source>“撤销此次复制”把复制之后未被改动的副本移到回收站；改动过的副本保留不动。</source>
        <translation>&quot;Undo This Copy&quot; moves the copies that are unchanged since the copy to the trash; copies changed since are left as they are.</translation>
    </message>
    <message>
        <source>“撤销此次重命名”把仍是这次重命名后名称的项目改回原名称；之后又被改名的项目保留不动。</source>
        <translation>&quot;Undo This Rename&quot; gives the items that still have the names this rename gave them their original names back; items renamed again since are left as they are.</translation>
    </message>
    <message>
        <source>要撤销 %1 的这次重命名（%2）吗？
文件夹：%3

</source>
        <extracomment>%1: when the run began; %2: its page; %3: its folder. The counts follow.</extracomment>
        <translation>Undo the rename of %1 (%2)?
Folder: %3

</translation>
    </message>
    <message>
        <source>%1 个项目仍是这次重命名后的名称，将改回原名称；</source>
        <extracomment>%1: a count of items.</extracomment>
        <translation>Items still under the names this rename gave them, to get their original names back: %1
</translation>
    </message>
    <message>
        <source>%1 个项目之后已被再次改名，保留不动。</source>
        <extracomment>%1: a count of items.</extracomment>
        <translation>Items renamed again since, to be left as they are: %1</translation>
    </message>
    <message>
        <source>另有 %1 个项目找不到。</source>
        <extracomment>%1: a count of items.</extracomment>
        <translation>
Items not found: %1</translation>
    </message>
    <message>
        <source>另有 %1 个项目已是原名称。</source>
        <extracomment>%1: a count of items.</extracomment>
        <translation>
Items under their original names already: %1</translation>
    </message>
    <message>
        <source>没有可撤销的项目：没有项目仍是这次重命名后的名称（%1 个项目之后已被再次改名，%2 个项目找不到，%3 个项目已是原名称）。</source>
        <extracomment>%1 items renamed since, %2 not found, %3 already under their old names.</extracomment>
        <translation>There is nothing to undo: no item still has the name this rename gave it (renamed again since: %1, not found: %2, under their original names already: %3).</translation>
    </message>
    <message>
        <source>要撤销 %1 的这次复制吗？
输出目录：%2

</source>
        <extracomment>%1: when the copy pass began; %2: its output folder. The counts follow.</extracomment>
        <translation>Undo the copy of %1?
Output folder: %2

</translation>
    </message>
    <message>
        <source>%1 个副本复制之后未被改动，将移到回收站（不会删除）；</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation>Copies unchanged since the copy, to be moved to the trash (not deleted): %1
</translation>
    </message>
    <message>
        <source>%1 个副本之后已被改动，保留不动。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation>Copies changed since, to be left as they are: %1</translation>
    </message>
    <message>
        <source>另有 %1 个副本找不到。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation>
Copies not found: %1</translation>
    </message>
    <message>
        <source>没有可移到回收站的副本：%1 个副本复制之后已被改动，%2 个副本找不到。</source>
        <extracomment>%1 copies changed since, %2 not found.</extracomment>
        <translation>No copy can be moved to the trash: copies changed since the copy: %1, copies not found: %2.</translation>
    </message>
    <message>
        <source>已移到回收站：%1 个副本。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation>Copies moved to the trash: %1.</translation>
    </message>
    <message>
        <source>已取消，其余副本没有移动。</source>
        <translation> Cancelled; the other copies were not moved.</translation>
    </message>
    <message>
        <source>%1 个副本复制之后已被改动，保留不动。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation> Copies changed since the copy, left as they are: %1.</translation>
    </message>
    <message>
        <source>%1 个副本找不到。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation> Copies not found: %1.</translation>
    </message>
    <message>
        <source>%1 个副本未能移到回收站。</source>
        <extracomment>%1: a count of copies.</extracomment>
        <translation> Copies that could not be moved to the trash: %1.</translation>
    </message>
    <message>
        <source>未能在复制记录中记下这次撤销（%1）。</source>
        <extracomment>%1: the system error.</extracomment>
        <translation>This undo could not be noted in the copy record (%1).</translation>
    </message>
    <message>
        <source>%1：未能移到回收站（%2）</source>
        <extracomment>%1: the copy; %2: why the trash refused it.</extracomment>
        <translation>%1: could not be moved to the trash (%2)</translation>
    </message>
    <message>
        <source>%1：复制之后已被改动</source>
        <extracomment>%1: the copy.</extracomment>
        <translation>%1: changed since the copy</translation>
    </message>
    <message>
        <source>%1：找不到该副本</source>
        <extracomment>%1: the copy.</extracomment>
        <translation>%1: copy not found</translation>
    </message>
</context>
<context>
    <name>ItemTableModel</name>
    <message>
        <source>原名称</source>
        <translation>Original name</translation>
    </message>
    <message>
        <source>新名称</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>LineTextView</name>
    <message>
        <source>复制</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>重命名记录…</source>
        <translation>Rename &amp;History…</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>&amp;Restore Default Settings</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>关于 Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
</context>
<context>
    <name>NameListPage</name>
    <message>
        <source>选择目标文件夹</source>
        <translation>Choose the Source Folder</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Choose the Output Folder</translation>
    </message>
    <message>
        <source>重命名结果</source>
        <extracomment>The folder made in the source folder for the copies when no output folder is given.</extracomment>
        <translation>Renamed copies</translation>
    </message>
    <message>
        <source>无法读取文件夹内容：%1</source>
        <extracomment>%1: the system error and the folder.</extracomment>
        <translation>The folder could not be read: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请先选择有效的目标文件夹。</source>
        <translation>Please choose a valid source folder first.</translation>
    </message>
    <message>
        <source>创建输出目录失败：%1</source>
        <extracomment>%1: the system error and the folder.</extracomment>
        <translation>The output folder could not be created: %1</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>复制出的文件放在这里，源文件夹保持不变；留空时放在源文件夹下的“重命名结果”文件夹</source>
        <translation>The copies go here and the source folder stays as it is; when this is empty, they go into the folder &quot;Renamed copies&quot; in the source folder</translation>
    </message>
    <message>
        <source>不处理隐藏项目：名称以“.”开头的，以及 Windows 上带隐藏或系统属性的</source>
        <translation>Leaves out hidden items: those whose names begin with &quot;.&quot;, and on Windows those marked hidden or system</translation>
    </message>
    <message>
        <source>只处理这一种后缀的文件，可写作 mp4、.mp4 或 *.mp4，不区分大小写；留空或 * 表示全部文件</source>
        <translation>Only files with this extension, written as mp4, .mp4 or *.mp4, in any letter case; empty or * means all files</translation>
    </message>
    <message>
        <source>勾选时，新名称比项目少也可以开始：只复制前面有新名称的项目，其余不复制；不勾选时，两者数量必须相同</source>
        <translation>When ticked, the copy can begin with fewer new names than items: only the items that have a new name are copied, the rest are not; when not ticked, the two counts must be equal</translation>
    </message>
    <message>
        <source>只取列表中的第 1 个文件，按每行新名称各复制一份；适合用一个模板文件生成多个文件</source>
        <translation>Takes only the first file of the list and makes one copy of it for each line of new names; for making many files from one template</translation>
    </message>
    <message>
        <source>目标文件夹（可拖入）</source>
        <translation>Source folder (you can drop one here)</translation>
    </message>
    <message>
        <source>目标文件夹</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <source>浏览源文件夹</source>
        <translation>Browse for the source folder</translation>
    </message>
    <message>
        <source>输出目录（留空时自动输出到源文件夹下的“重命名结果”）</source>
        <translation>Output folder (when empty: &quot;Renamed copies&quot; in the source folder)</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>浏览输出目录</source>
        <translation>Browse for the output folder</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>处理对象：</source>
        <translation>Work on:</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>跳过隐藏项目</source>
        <translation>Skip hidden items</translation>
    </message>
    <message>
        <source>按类型筛选（仅对文件生效）</source>
        <translation>Filter by type (files only)</translation>
    </message>
    <message>
        <source>后缀：</source>
        <translation>Extension:</translation>
    </message>
    <message>
        <source>后缀</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>示例：mp4 / mp3；*或留空=全部</source>
        <translation>e.g. mp4 / mp3; * or empty = all</translation>
    </message>
    <message>
        <source>新名称数量少于原对象时，只改前面对应数量</source>
        <translation>With fewer new names than items, copy only the first ones</translation>
    </message>
    <message>
        <source>单个源文件按名称列表批量复制命名</source>
        <translation>Copy one source file once for each new name</translation>
    </message>
    <message>
        <source>说明：处理结果写入输出目录，原文件夹保持原名称不变；勾选“批量复制命名”后，只取第1个文件作为源。</source>
        <translation>Note: the results go into the output folder and the source folder keeps its names; with &quot;Copy one source file&quot; ticked, only the first file is copied.</translation>
    </message>
    <message>
        <source>新名称（每行一个）</source>
        <translation>New names (one per line)</translation>
    </message>
    <message>
        <source>当前名称</source>
        <translation>Current names</translation>
    </message>
    <message>
        <source>复制原文件名</source>
        <translation>Copy Current Names</translation>
    </message>
    <message>
        <source>开始重命名</source>
        <translation>Start Copying</translation>
    </message>
</context>
<context>
    <name>NameListWords</name>
    <message>
        <source>名称列表中重复</source>
        <translation>Repeated in the list of names</translation>
    </message>
    <message>
        <source>输出目录中已存在</source>
        <translation>Already in the output folder</translation>
    </message>
    <message>
        <source>输出失败：%1</source>
        <extracomment>%1: what the copy into the output folder met.</extracomment>
        <translation>Output failed: %1</translation>
    </message>
    <message>
        <source>复制失败：%1</source>
        <extracomment>%1: what the copy met.</extracomment>
        <translation>Copy failed: %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A failure line of a copy pass: %1 the name, %2 the reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: the system error; %2: the path it met.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 个条目复制失败：%2</source>
        <extracomment>%1: how many entries of a folder failed to copy; %2: the first of them, separated as below.</extracomment>
        <translation>%1 entries failed to copy: %2</translation>
    </message>
    <message>
        <source>；</source>
        <extracomment>Between two failed entries of a folder copy.
----------
Between the names of one line that holds several.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>；……</source>
        <extracomment>After the failed entries named, when there are more.</extracomment>
        <translation>; …</translation>
    </message>
    <message>
        <source>跳过</source>
        <extracomment>Beside a line of new names that the pass skips.</extracomment>
        <translation>skip</translation>
    </message>
    <message>
        <source>（未处理）</source>
        <extracomment>After an item that no new name is left for.</extracomment>
        <translation>(not copied)</translation>
    </message>
    <message>
        <source>（没有对应的项目）</source>
        <extracomment>In place of the item, for a new name no item is left for.</extracomment>
        <translation>(no item for it)</translation>
    </message>
    <message>
        <source>（将失败：%1）</source>
        <extracomment>After a pair the pass would refuse; %1: the reason.</extracomment>
        <translation> (will fail: %1)</translation>
    </message>
    <message>
        <source>成功 %1 个，失败 %2 个</source>
        <extracomment>%1: how many copies were made; %2: how many failed.</extracomment>
        <translation>copied: %1, failed: %2</translation>
    </message>
    <message>
        <source>批量复制命名完成：源文件 %1，输出目录：%2，%3</source>
        <extracomment>%1: the source file; %2: the output folder; %3: the counts.</extracomment>
        <translation>Copies made. Source file: %1; output folder: %2; %3</translation>
    </message>
    <message>
        <source>处理完成：输出目录：%1，%2</source>
        <extracomment>%1: the output folder; %2: the counts.</extracomment>
        <translation>Done. Output folder: %1; %2</translation>
    </message>
    <message>
        <source>，未处理 %1 个</source>
        <extracomment>Added to the counts; %1: the items left without a new name.</extracomment>
        <translation>, not copied: %1</translation>
    </message>
    <message>
        <source>（已取消）</source>
        <extracomment>Added to a summary of a pass that was cancelled.</extracomment>
        <translation> (cancelled)</translation>
    </message>
    <message>
        <source>。</source>
        <extracomment>The end of a summary&apos;s first sentence.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>未能写入复制记录（%1），这次复制不会出现在重命名记录中。</source>
        <extracomment>%1: the system error.</extracomment>
        <translation>The copy record could not be written (%1), so this copy will not appear in the rename history.</translation>
    </message>
    <message>
        <source>输出目录位于要复制的“%1”之中，请另选输出目录。</source>
        <extracomment>%1: the folder to be copied that holds the output folder.</extracomment>
        <translation>The output folder lies inside &quot;%1&quot;, which is to be copied. Please choose another output folder.</translation>
    </message>
    <message>
        <source>当前列表来自另一个文件夹，不是“目标文件夹”中填写的文件夹。请在该输入框中按回车键（或点击“浏览...”）加载新文件夹的列表。</source>
        <translation>The list comes from another folder, not the one in &quot;Source folder&quot;. Press Enter in that field (or click &quot;Browse...&quot;) to list the new folder.</translation>
    </message>
    <message>
        <source>新名称数量（%1）不能多于原对象数量（%2）。</source>
        <extracomment>%1: how many new names; %2: how many items.</extracomment>
        <translation>There cannot be more new names (%1) than items (%2).</translation>
    </message>
    <message>
        <source>当前新名称数量少于原对象数量。若只想改前面一部分，请勾选“新名称数量少于原对象时，只改前面对应数量”。</source>
        <translation>There are fewer new names than items. To copy only the first items, tick &quot;With fewer new names than items, copy only the first ones&quot;.</translation>
    </message>
    <message>
        <source>源对象不存在，无法复制命名。</source>
        <translation>The source item does not exist, so nothing can be copied.</translation>
    </message>
    <message>
        <source>“单个源文件按名称列表批量复制命名”目前仅支持文件。</source>
        <translation>&quot;Copy one source file once for each new name&quot; works with files only.</translation>
    </message>
    <message>
        <source>请先在右侧输入新名称列表。</source>
        <translation>Please enter the new names on the right first.</translation>
    </message>
    <message>
        <source>当前没有可处理的对象。</source>
        <translation>There are no items to work on.</translation>
    </message>
</context>
<context>
    <name>NumberingPage</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>选择目标文件夹</source>
        <translation>Choose the Folder to Rename</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>编号不足位数时在前面补 0，例如 001、002</source>
        <translation>Fill numbers shorter than the digit count with leading zeros, such as 001, 002</translation>
    </message>
    <message>
        <source>编号的位数，例如 3 表示 001、002…；项目多于这个位数能编的数量时，编号会长短不一</source>
        <translation>How many digits a number has, such as 3 for 001, 002…; when there are more items than that many digits can number, the numbers differ in length</translation>
    </message>
    <message>
        <source>不处理隐藏项目：名称以“.”开头的，以及 Windows 上带隐藏或系统属性的</source>
        <translation>Leave hidden items alone: those whose names begin with &quot;.&quot;, and on Windows those with the hidden or system attribute</translation>
    </message>
    <message>
        <source>只处理这一种后缀的文件，可写作 mp4、.mp4 或 *.mp4，不区分大小写；留空或 * 表示全部文件</source>
        <translation>Work only on files with this one extension, written as mp4, .mp4 or *.mp4, in any letter case; empty or * means all files</translation>
    </message>
    <message>
        <source>从每个名称中删去这些文字（不区分大小写，文件的后缀不受影响）；多个用逗号分隔。勾选后“开始重命名”只删去文字，不编号</source>
        <translation>Removes these pieces of text from every name (in any letter case; file extensions stay as they are); separate several with commas. While this is on, &quot;Start Renaming&quot; only removes the text and numbers nothing</translation>
    </message>
    <message>
        <source>编号的先后：名称（自然顺序）按名称中的数字大小；名称（系统顺序）如文件管理器按拼音和数字排列；拍摄时间取照片或视频自身记录的时间，没有的按修改时间</source>
        <translation>The order of the numbers: Name (natural order) goes by the size of the numbers within the names; Name (system order) sorts as a file manager does; Date taken uses the time a photo or video records of itself, and the modified time for files without one</translation>
    </message>
    <message>
        <source>第一个项目的编号，可以是 0 或任意正整数；位数不足时仍按“位数”补零</source>
        <translation>The number of the first item: 0 or any positive whole number; shorter numbers are still filled with zeros up to the digit count</translation>
    </message>
    <message>
        <source>排序方式：</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>排序方式</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>倒序</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>起始编号：</source>
        <translation>Start at:</translation>
    </message>
    <message>
        <source>起始编号</source>
        <translation>Start number</translation>
    </message>
    <message>
        <source>目标文件夹（可拖入）</source>
        <translation>Folder to rename (you can drop one here)</translation>
    </message>
    <message>
        <source>目标文件夹</source>
        <translation>Folder to rename</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>处理对象：</source>
        <translation>Work on:</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>补零</source>
        <translation>Leading zeros</translation>
    </message>
    <message>
        <source>数字位数：</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>数字位数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>跳过隐藏项目</source>
        <translation>Skip hidden items</translation>
    </message>
    <message>
        <source>前缀（可选）：</source>
        <translation>Prefix (optional):</translation>
    </message>
    <message>
        <source>前缀（可选）</source>
        <translation>Prefix (optional)</translation>
    </message>
    <message>
        <source>按类型筛选（仅对文件生效）</source>
        <translation>Filter by type (files only)</translation>
    </message>
    <message>
        <source>后缀：</source>
        <translation>Extension:</translation>
    </message>
    <message>
        <source>后缀</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>示例：mp4 / mp3；*或留空=全部</source>
        <translation>e.g. mp4 / mp3; * or empty = all</translation>
    </message>
    <message>
        <source>去除标题中的内容</source>
        <translation>Remove text from names</translation>
    </message>
    <message>
        <source>多个用逗号分隔，例如：拷贝, 副本</source>
        <translation>Separate several with commas, e.g. copy, draft</translation>
    </message>
    <message>
        <source>重命名预览</source>
        <translation>Rename preview</translation>
    </message>
    <message>
        <source>随机重命名</source>
        <translation>Random Rename</translation>
    </message>
    <message>
        <source>把项目随机打乱后依次编号为 0001、0002…，保留文件的后缀；不使用前缀、位数和补零设置</source>
        <translation>Shuffles the items and numbers them 0001, 0002… in that order, keeping file extensions; the prefix, digits and leading zeros settings are not used</translation>
    </message>
    <message>
        <source>开始重命名</source>
        <translation>Start Renaming</translation>
    </message>
    <message>
        <source>（正在更新…）</source>
        <extracomment>After the preview&apos;s title while the preview shown is not the settings&apos; yet.</extracomment>
        <translation> (updating…)</translation>
    </message>
</context>
<context>
    <name>NumberingWords</name>
    <message>
        <source>名称（自然顺序）</source>
        <extracomment>An entry of the order box: by the numbers within the names, 2 before 10.</extracomment>
        <translation>Name (natural order)</translation>
    </message>
    <message>
        <source>名称（系统顺序）</source>
        <extracomment>An entry of the order box: by name as the system&apos;s file manager sorts, by the language&apos;s collation.</extracomment>
        <translation>Name (system order)</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <extracomment>An entry of the order box: by the date a photo or video was taken.</extracomment>
        <translation>Date taken</translation>
    </message>
    <message>
        <source>修改时间</source>
        <extracomment>An entry of the order box: by the time the file was last modified.</extracomment>
        <translation>Date modified</translation>
    </message>
    <message>
        <source>文件大小</source>
        <extracomment>An entry of the order box: by file size.</extracomment>
        <translation>File size</translation>
    </message>
    <message>
        <source>请先选择有效的目标文件夹。</source>
        <translation>Please choose an existing folder to rename first.</translation>
    </message>
    <message>
        <source>未找到匹配的对象。</source>
        <extracomment>In place of the preview, when the folder holds no item the settings take.</extracomment>
        <translation>No matching items found.</translation>
    </message>
    <message>
        <source>未找到需要处理的对象。</source>
        <extracomment>A box after a click on a rename button, when the folder holds no item the settings take.</extracomment>
        <translation>No items to rename were found.</translation>
    </message>
    <message>
        <source>数字位数需为整数。</source>
        <translation>The digit count must be a whole number.</translation>
    </message>
    <message>
        <source>数字位数不能超过 %1。</source>
        <extracomment>%1: the largest digit count.</extracomment>
        <translation>The digit count cannot be more than %1.</translation>
    </message>
    <message>
        <source>起始编号需为非负整数。</source>
        <translation>The start number must be a whole number, 0 or more.</translation>
    </message>
    <message>
        <source>起始编号不能超过 %1。</source>
        <extracomment>%1: the largest start number.</extracomment>
        <translation>The start number cannot be more than %1.</translation>
    </message>
    <message>
        <source>已勾选“去除标题中的内容”，请输入要去除的文本（多个用逗号分隔）。</source>
        <translation>&quot;Remove text from names&quot; is on: please enter the text to remove (separate several with commas).</translation>
    </message>
    <message>
        <source>没有需要改动的名称。</source>
        <extracomment>The removal would leave every name as it is.</extracomment>
        <translation>No name needs to change.</translation>
    </message>
    <message>
        <source>无法读取目标文件夹：%1</source>
        <extracomment>%1: what the system said.</extracomment>
        <translation>The folder to rename cannot be read: %1</translation>
    </message>
    <message>
        <source>（已开启：只执行“去除标题中的内容”，并自动合并多空格）</source>
        <extracomment>Above the preview while the removal of text is switched on.</extracomment>
        <translation>(On: only &quot;Remove text from names&quot; is done, and runs of spaces become one)</translation>
    </message>
    <message>
        <source>（注意：共 %1 个项目，%2 位数字不够，编号将长短不一；需要 %3 位）</source>
        <extracomment>Above the preview: %1: how many items; %2: the digit count chosen; %3: the digits the largest number needs.</extracomment>
        <translation>(Note: %2 digits are not enough for %1 items, so the numbers will differ in length; %3 digits are needed)</translation>
    </message>
    <message>
        <source>（将失败：%1）</source>
        <extracomment>After a preview line the run would refuse; %1: the reason.</extracomment>
        <translation>(will fail: %1)</translation>
    </message>
    <message>
        <source>（以“.”开头，将成为隐藏项目）</source>
        <extracomment>After a preview line whose new name begins with a dot, which hides the item.</extracomment>
        <translation>(begins with &quot;.&quot;, so the item becomes hidden)</translation>
    </message>
    <message>
        <source>（无拍摄时间，按修改时间）</source>
        <extracomment>After a preview line ordered by date taken: the file has none and stands by its modified time.</extracomment>
        <translation>(no date taken, placed by date modified)</translation>
    </message>
    <message>
        <source>处理完成：成功 %1 个，失败 %2 个。</source>
        <extracomment>%1: how many items were renamed; %2: how many failed.</extracomment>
        <translation>Done: %1 renamed, %2 failed.</translation>
    </message>
    <message>
        <source>已完成“去除标题中的内容”：成功 %1 个，失败 %2 个，未变化 %3 个。</source>
        <extracomment>%1: how many items were renamed; %2: how many failed; %3: how many names the removal left as they were.</extracomment>
        <translation>&quot;Remove text from names&quot; done: %1 renamed, %2 failed, %3 unchanged.</translation>
    </message>
    <message>
        <source>随机重命名完成：成功 %1 个，失败 %2 个。</source>
        <extracomment>%1: how many items were renamed; %2: how many failed.</extracomment>
        <translation>Random renaming done: %1 renamed, %2 failed.</translation>
    </message>
    <message>
        <source>其中 %1 个项目未能恢复原名称，仍在以 .__tmp_renamer__ 开头的临时名称下。</source>
        <extracomment>%1: how many items were left under temporary names.</extracomment>
        <translation>Items that could not get their original names back: %1. They remain under temporary names beginning with .__tmp_renamer__.</translation>
    </message>
    <message>
        <source>已取消读取拍摄时间，排序方式已改回“%1”。</source>
        <extracomment>%1: the order the box went back to.</extracomment>
        <translation>Reading the dates taken was cancelled; the order went back to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1，排序方式已改回“%2”。</source>
        <extracomment>%1: why the dates taken could not be read; %2: the order the box went back to.</extracomment>
        <translation>%1. The order went back to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Windows 版无法读取拍摄时间</source>
        <translation>The Windows version cannot read dates taken</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>名称不能为空</source>
        <translation>The name cannot be empty</translation>
    </message>
    <message>
        <source>名称不能为 . 或 ..</source>
        <translation>The name cannot be . or ..</translation>
    </message>
    <message>
        <source>名称包含非法字符：%1</source>
        <extracomment>%1: the characters found that a name may not hold.</extracomment>
        <translation>The name holds characters that are not allowed: %1</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>磁盘或文件夹为只读</source>
        <translation>The disk or folder is read-only</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Name too long</translation>
    </message>
    <message>
        <source>正被其他程序使用</source>
        <translation>In use by another program</translation>
    </message>
    <message>
        <source>找不到该项目</source>
        <translation>Item not found</translation>
    </message>
    <message>
        <source>目标已存在</source>
        <translation>The new name is taken</translation>
    </message>
    <message>
        <source>不能在不同磁盘之间移动</source>
        <translation>Cannot move between drives</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <extracomment>%1: one of the errors above; %2: the system&apos;s own text for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>原名称重复出现在任务中</source>
        <translation>The original name appears more than once in the run</translation>
    </message>
    <message>
        <source>源对象不存在</source>
        <translation>The item does not exist</translation>
    </message>
    <message>
        <source>目标名称重复</source>
        <translation>The new name is given more than once</translation>
    </message>
    <message>
        <source>临时改名失败：%1</source>
        <extracomment>%1: the system error.</extracomment>
        <translation>Renaming to a temporary name failed: %1</translation>
    </message>
    <message>
        <source>最终改名失败：%1</source>
        <extracomment>%1: the system error.</extracomment>
        <translation>Renaming to the new name failed: %1</translation>
    </message>
    <message>
        <source>无法写入恢复日志：%1</source>
        <extracomment>%1: the system error.</extracomment>
        <translation>The recovery journal could not be written: %1</translation>
    </message>
    <message>
        <source>取消后未能恢复原名称</source>
        <translation>Its original name could not be given back after the cancel</translation>
    </message>
    <message>
        <source>找不到该项目，可能已被其他程序移动或删除</source>
        <translation>Item not found; another program may have moved or deleted it</translation>
    </message>
    <message>
        <source>这次重命名之后已被再次改名，未撤销</source>
        <translation>Renamed again after this rename; not undone</translation>
    </message>
    <message>
        <source>名称在 Windows 上不可用</source>
        <translation>Windows cannot use this name</translation>
    </message>
    <message>
        <source>（已改名为 %1）</source>
        <extracomment>After a failure&apos;s reason; %1: the name the item has now.</extracomment>
        <translation> (now named %1)</translation>
    </message>
    <message>
        <source>（仍在临时名称 %1）</source>
        <extracomment>After a failure&apos;s reason; %1: the temporary name the item has now.</extracomment>
        <translation> (still under the temporary name %1)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2：%3</source>
        <extracomment>A failure line: %1 the old name, %2 the new name, %3 the reason.</extracomment>
        <translation>%1 -&gt; %2: %3</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A failure line: %1 the name, %2 the reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>恢复日志已损坏，无法使用：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>The recovery journal is damaged and cannot be used: %1</translation>
    </message>
    <message>
        <source>这次重命名已经结束，无需恢复：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>This rename has ended already; there is nothing to restore: %1</translation>
    </message>
    <message>
        <source>这次重命名没有完成，无法撤销：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>This rename did not finish and cannot be undone: %1</translation>
    </message>
    <message>
        <source>这次重命名已经撤销：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>This rename has been undone already: %1</translation>
    </message>
    <message>
        <source>这次重命名仍在另一个窗口中进行：%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>This rename is still in progress in another window: %1</translation>
    </message>
    <message>
        <source>文件夹不存在或无法访问，恢复日志已保留，可稍后再试：
%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>The folder does not exist or cannot be reached. The recovery journal is kept, so you can try again later:
%1</translation>
    </message>
    <message>
        <source>这个位置现在是另一个文件夹，不是当时重命名的那个，没有改动任何项目；恢复日志已保留：
%1</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>Another folder is at this place now, not the one that was renamed; no item was changed, and the recovery journal is kept:
%1</translation>
    </message>
    <message>
        <source>失败详情（部分）：</source>
        <translation>Failures (the first ones):</translation>
    </message>
    <message>
        <source>... 还有 %1 条未显示</source>
        <extracomment>%1: how many failure lines are left out.</extracomment>
        <translation>... and %1 more not shown</translation>
    </message>
</context>
<context>
    <name>PageRuns</name>
    <message>
        <source>撤销上次重命名</source>
        <translation>Undo Last Rename</translation>
    </message>
    <message>
        <source>把本页上一次重命名的项目改回原名称（Ctrl+Z）</source>
        <translation>Gives the items of this page&apos;s last rename their original names back (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
</context>
<context>
    <name>PendingRunGuard</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>该文件夹有一次未完成的重命名，请先恢复原名称。</source>
        <translation>A rename in this folder did not finish. Please restore the original names first.</translation>
    </message>
    <message>
        <source>立即恢复</source>
        <translation>Restore Now</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>PhotoDateReader</name>
    <message>
        <source>找不到读取程序 read_photo_dates，请重新安装本程序</source>
        <translation>The helper program read_photo_dates cannot be found; please reinstall this program</translation>
    </message>
    <message>
        <source>无法启动读取程序 read_photo_dates，请重新安装本程序</source>
        <translation>The helper program read_photo_dates cannot be started; please reinstall this program</translation>
    </message>
</context>
<context>
    <name>PreviewWorker</name>
    <message>
        <source>无法生成预览，请重试。</source>
        <translation>The preview could not be made. Please try again.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在完成，无法取消</source>
        <translation>Finishing, cannot cancel</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>ReadWords</name>
    <message>
        <source>没有指定文件</source>
        <translation>No file was given</translation>
    </message>
    <message>
        <source>文件不存在：“%1”</source>
        <extracomment>%1: the file.</extracomment>
        <translation>The file does not exist: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>无法访问文件：“%1”（%2）</source>
        <extracomment>%1: the file; %2: the system&apos;s own text.</extracomment>
        <translation>The file cannot be reached: &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是 Excel 文件</source>
        <translation>This is a folder, not an Excel file</translation>
    </message>
    <message>
        <source>这不是普通文件，无法作为 Excel 文件读取</source>
        <translation>This is not a regular file and cannot be read as an Excel file</translation>
    </message>
    <message>
        <source>没有读取该文件的权限</source>
        <translation>No permission to read the file</translation>
    </message>
    <message>
        <source>无法打开文件（%1）</source>
        <extracomment>%1: the system&apos;s own text.</extracomment>
        <translation>The file cannot be opened (%1)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>The file cannot be read</translation>
    </message>
    <message>
        <source>读取文件时出错</source>
        <translation>An error occurred while reading the file</translation>
    </message>
    <message>
        <source>文件是空的（0 字节）</source>
        <translation>The file is empty (0 bytes)</translation>
    </message>
    <message>
        <source>文件是空的（0 字节），不是 Excel 工作簿</source>
        <translation>The file is empty (0 bytes), not an Excel workbook</translation>
    </message>
    <message>
        <source>文件内容不是 Excel 工作簿（既不是 .xlsx 也不是 .xls 格式）</source>
        <translation>The file is not an Excel workbook (neither .xlsx nor .xls)</translation>
    </message>
    <message>
        <source>无法识别的文件类型</source>
        <translation>Unknown kind of file</translation>
    </message>
    <message>
        <source>文件已加密（受密码保护），请先取消密码再导入</source>
        <translation>The file is encrypted (protected by a password); please remove the password, then import it</translation>
    </message>
    <message>
        <source>工作簿中没有工作表</source>
        <translation>The workbook has no sheets</translation>
    </message>
    <message>
        <source>文件已损坏（工作簿数据无效）</source>
        <translation>The file is damaged (its workbook data are not valid)</translation>
    </message>
    <message>
        <source>文件中没有 Excel 工作簿数据（不是 .xls 文件）</source>
        <translation>The file holds no Excel workbook data (it is not an .xls file)</translation>
    </message>
    <message>
        <source>文件使用了无法识别的字符编码</source>
        <translation>The file uses a character encoding that cannot be recognised</translation>
    </message>
    <message>
        <source>文件已损坏或不完整（无法识别 .xls 文件结构，错误码 %1）</source>
        <extracomment>%1: the reading library&apos;s code.</extracomment>
        <translation>The file is damaged or incomplete (its .xls structure cannot be recognised, error code %1)</translation>
    </message>
    <message>
        <source>无法读取%2（文件可能已损坏，错误码 %1）</source>
        <extracomment>%1: the reading library&apos;s code; %2: the part of the file, one of the four below.</extracomment>
        <translation>The %2 cannot be read (the file may be damaged, error code %1)</translation>
    </message>
    <message>
        <source>工作表列表</source>
        <extracomment>A part of an .xls file that could not be read.</extracomment>
        <translation>list of sheets</translation>
    </message>
    <message>
        <source>第一个工作表</source>
        <extracomment>A part of an .xls file that could not be read.</extracomment>
        <translation>first sheet</translation>
    </message>
    <message>
        <source>工作表大小</source>
        <extracomment>A part of an .xls file that could not be read.</extracomment>
        <translation>size of the sheet</translation>
    </message>
    <message>
        <source>单元格</source>
        <extracomment>A part of an .xls file that could not be read.</extracomment>
        <translation>cell</translation>
    </message>
    <message>
        <source>文件已损坏（复合文档目录中的名称无效）</source>
        <translation>The file is damaged (a name in its compound document directory is not valid)</translation>
    </message>
    <message>
        <source>文件中的 %1 含有不允许的 DOCTYPE 声明，已拒绝读取</source>
        <extracomment>%1: the part of the file.</extracomment>
        <translation>%1 in the file holds a DOCTYPE declaration, which is not allowed; the file was not read</translation>
    </message>
    <message>
        <source>文件中的 %1 不是有效的 XML（第 %2 行：%3）</source>
        <extracomment>%1: the part of the file; %2: the line; %3: the fault, one of the nine below or the parser&apos;s own text.</extracomment>
        <translation>%1 in the file is not valid XML (line %2: %3)</translation>
    </message>
    <message>
        <source>语法错误</source>
        <extracomment>A fault of an XML part.</extracomment>
        <translation>syntax error</translation>
    </message>
    <message>
        <source>没有内容</source>
        <extracomment>A fault of an XML part.</extracomment>
        <translation>no content</translation>
    </message>
    <message>
        <source>含有无效的字符或标记</source>
        <extracomment>A fault of an XML part.</extracomment>
        <translation>a character or tag that is not valid</translation>
    </message>
    <message>
        <source>内容在中途结束</source>
        <extracomment>A fault of an XML part.</extracomment>
        <translation>the content ends midway</translation>
    </message>
    <message>
        <source>开始标记与结束标记不匹配</source>
        <extracomment>A fault of an XML part.</extracomment>
        <translation>a start tag and an end tag do not match</translation>
    </message>
    <message>
        <source>属性重复</source>
        <extracomment>A fault of an XML part.</extracomment>
        <translation>an attribute is repeated</translation>
    </message>
    <message>
        <source>文档结束后还有多余内容</source>
        <extracomment>A fault of an XML part.</extracomment>
        <translation>more content after the end of the document</translation>
    </message>
    <message>
        <source>引用了未定义的实体</source>
        <extracomment>A fault of an XML part.</extracomment>
        <translation>a reference to an undefined entity</translation>
    </message>
    <message>
        <source>文字编码无法识别</source>
        <extracomment>A fault of an XML part.</extracomment>
        <translation>the text encoding cannot be recognised</translation>
    </message>
    <message>
        <source>文件中的 %1 解压后超过 %2 MB，已停止读取（文件可能是恶意构造的压缩包）</source>
        <extracomment>%1: the part of the file; %2: the limit in megabytes.</extracomment>
        <translation>%1 in the file is larger than %2 MB when unpacked; reading stopped (the file may be a malicious archive)</translation>
    </message>
    <message>
        <source>文件中各部分解压后合计超过 %1 MB，已停止读取（文件可能是恶意构造的压缩包）</source>
        <extracomment>%1: the limit in megabytes.</extracomment>
        <translation>The parts of the file come to more than %1 MB when unpacked; reading stopped (the file may be a malicious archive)</translation>
    </message>
    <message>
        <source>文件中的 %1 含有过多的 XML 元素（全部内容合计超过 %2 个），已停止读取（文件可能已损坏或是恶意构造的）</source>
        <extracomment>%1: the part of the file; %2: the limit.</extracomment>
        <translation>%1 in the file holds too many XML elements (more than %2 in all); reading stopped (the file may be damaged or malicious)</translation>
    </message>
    <message>
        <source>文件已损坏或不完整（无法识别其中的压缩包结构）</source>
        <translation>The file is damaged or incomplete (its archive structure cannot be recognised)</translation>
    </message>
    <message>
        <source>文件已损坏（压缩数据校验失败）</source>
        <translation>The file is damaged (its compressed data fail their check)</translation>
    </message>
    <message>
        <source>文件使用了不支持的压缩方式</source>
        <translation>The file uses a compression method that is not supported</translation>
    </message>
    <message>
        <source>无法读取压缩包（%1）</source>
        <extracomment>%1: the library&apos;s own text.</extracomment>
        <translation>The archive cannot be read (%1)</translation>
    </message>
    <message>
        <source>工作簿中的工作表过多（超过 %1 个），文件可能已损坏</source>
        <extracomment>%1: the limit.</extracomment>
        <translation>The workbook has too many sheets (more than %1); the file may be damaged</translation>
    </message>
    <message>
        <source>文件是压缩包，但其中没有 Excel 工作簿（不是 .xlsx 文件）</source>
        <translation>The file is an archive, but it holds no Excel workbook (it is not an .xlsx file)</translation>
    </message>
    <message>
        <source>文件中缺少工作簿内容（%1）</source>
        <extracomment>%1: the part of the file.</extracomment>
        <translation>The file lacks the workbook&apos;s content (%1)</translation>
    </message>
    <message>
        <source>工作表“%1”指向的内容不存在（缺少关系 %2）</source>
        <extracomment>%1: the sheet; %2: the relationship.</extracomment>
        <translation>What the sheet &quot;%1&quot; refers to does not exist (the relationship %2 is missing)</translation>
    </message>
    <message>
        <source>工作表“%1”指向的内容不存在（缺少 %2）</source>
        <extracomment>%1: the sheet; %2: the part of the file.</extracomment>
        <translation>What the sheet &quot;%1&quot; refers to does not exist (%2 is missing)</translation>
    </message>
    <message>
        <source>工作表中有未知的单元格类型“%1”</source>
        <extracomment>%1: the type.</extracomment>
        <translation>The sheet has a cell of the unknown type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>工作表中的单元格位置“%1”无效</source>
        <extracomment>%1: the reference.</extracomment>
        <translation>The cell position &quot;%1&quot; in the sheet is not valid</translation>
    </message>
    <message>
        <source>单元格 %1 引用的共享字符串“%2”不存在</source>
        <extracomment>%1: the cell; %2: the number of the string.</extracomment>
        <translation>The shared string &quot;%2&quot; that cell %1 refers to does not exist</translation>
    </message>
    <message>
        <source>单元格 %1 是公式，文件中却没有保存它的计算结果（文件可能是由程序生成的），请先用 Excel 或 WPS 打开并保存一次</source>
        <extracomment>%1: the cell.</extracomment>
        <translation>Cell %1 holds a formula, but the file keeps no result for it (the file may have been made by a program); please open it in Excel or WPS and save it once</translation>
    </message>
    <message>
        <source>单元格 %1 的数值“%2”无效</source>
        <extracomment>%1: the cell; %2: its digits.</extracomment>
        <translation>The number &quot;%2&quot; in cell %1 is not valid</translation>
    </message>
    <message>
        <source>文件中的 %1 关系过多（超过 %2 个），文件可能已损坏</source>
        <extracomment>%1: the part of the file; %2: the limit.</extracomment>
        <translation>%1 in the file has too many relationships (more than %2); the file may be damaged</translation>
    </message>
    <message>
        <source>文件中的单元格格式过多（超过 %1 个），文件可能已损坏</source>
        <extracomment>%1: the limit.</extracomment>
        <translation>The file has too many cell formats (more than %1); the file may be damaged</translation>
    </message>
    <message>
        <source>单元格中的文字超过 %1 个字符，文件可能已损坏</source>
        <extracomment>%1: the limit in characters.</extracomment>
        <translation>A cell&apos;s text is longer than %1 characters; the file may be damaged</translation>
    </message>
    <message>
        <source>工作表中的文字合计超过 %1 MB，已停止读取（文件过大或是恶意构造的）</source>
        <extracomment>%1: the limit in megabytes.</extracomment>
        <translation>The sheet&apos;s texts come to more than %1 MB; reading stopped (the file is too large or malicious)</translation>
    </message>
    <message>
        <source>文件超过 %1 MB，不像是重命名规则，已停止读取</source>
        <extracomment>%1: the limit in megabytes.</extracomment>
        <translation>The file is larger than %1 MB, which rename rules never are; reading stopped</translation>
    </message>
    <message>
        <source>第 %1 行含有空字符，这不是可读取的文本文件（UTF-16 文本需要带 BOM）</source>
        <extracomment>%1: the line.</extracomment>
        <translation>Line %1 holds a NUL character; this is not a text file that can be read (UTF-16 text needs a BOM)</translation>
    </message>
    <message>
        <source>第 %1 行的引号没有配对的结束引号，文件可能不完整</source>
        <extracomment>%1: the line.</extracomment>
        <translation>The quote on line %1 has no closing quote; the file may be incomplete</translation>
    </message>
    <message>
        <source>第 %1 行开始的引号中的文字超过 %2 个字符，可能缺少结束引号，文件可能已损坏</source>
        <extracomment>%1: the line; %2: the limit in characters.</extracomment>
        <translation>The quoted text that begins on line %1 is longer than %2 characters; a closing quote may be missing, and the file may be damaged</translation>
    </message>
    <message>
        <source>无法加载字符编码 %1 的转换表</source>
        <extracomment>%1: the encoding.</extracomment>
        <translation>The conversion table of the character encoding %1 cannot be loaded</translation>
    </message>
    <message>
        <source>无法设置字符编码的转换方式</source>
        <translation>The character encoding conversion cannot be set up</translation>
    </message>
    <message>
        <source>无法识别文件的字符编码（既不是 UTF-8，也不是 GB18030，UTF-16 文本需要带 BOM），请另存为 UTF-8 后再试</source>
        <translation>The file&apos;s character encoding cannot be recognised (it is neither UTF-8 nor GB18030, and UTF-16 text needs a BOM); please save it as UTF-8 and try again</translation>
    </message>
    <message>
        <source>文件标明为 UTF-16 编码，其中却有无效的字符，文件可能已损坏</source>
        <translation>The file is marked as UTF-16 but holds characters that are not valid; the file may be damaged</translation>
    </message>
    <message>
        <source>读取时出错，文件可能已损坏</source>
        <translation>An error occurred while reading; the file may be damaged</translation>
    </message>
    <message>
        <source>文件过大或结构异常，读取超出内存上限</source>
        <translation>The file is too large or oddly built; reading it went past the memory limit</translation>
    </message>
    <message>
        <source>读取超时</source>
        <translation>Reading took too long</translation>
    </message>
    <message>
        <source>找不到读取程序 read_workbook，请重新安装本程序</source>
        <translation>The reading program read_workbook cannot be found; please install this program again</translation>
    </message>
    <message>
        <source>无法启动读取程序 read_workbook，请重新安装本程序</source>
        <translation>The reading program read_workbook cannot be started; please install this program again</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>An error of the system, in the system&apos;s own words.</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>RuleTableModel</name>
    <message>
        <source>原文件名</source>
        <translation>Current name</translation>
    </message>
    <message>
        <source>新文件名</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>匹配项</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>RunExport</name>
    <message>
        <source>Excel 工作簿 (*.xlsx);;CSV 文件 (*.csv)</source>
        <translation>Excel workbook (*.xlsx);;CSV file (*.csv)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请以 .xlsx 或 .csv 为扩展名保存：</source>
        <translation>Please save with the extension .xlsx or .csv: </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>已取消导出，没有写入任何文件。</source>
        <translation>Export cancelled; no file was written.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message numerus="yes">
        <source>已导出 %n 项：
%1

A 列为原名称，B 列为新名称，C 列为结果，D 列为原因。可在“Excel 批量重命名”中载入该文件，按 A、B 两列重做这次重命名。</source>
        <extracomment>%1: the file.</extracomment>
        <translation>
            <numerusform>Exported %n item:
%1

Column A holds the original names, B the new names, C the results and D the reasons. Load the file in “Names from Excel” to redo this rename from columns A and B.</numerusform>
            <numerusform>Exported %n items:
%1

Column A holds the original names, B the new names, C the results and D the reasons. Load the file in “Names from Excel” to redo this rename from columns A and B.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>其中 %n 行的名称含有不是 UTF-8 的字节，Excel 单元格无法原样保存，已用“�”代替：载入后这些行找不到原来的项目（导出为 CSV 可保留原样）。</source>
        <translation>
            <numerusform>%n row has a name with bytes that are not UTF-8, which an Excel cell cannot hold as they are; they were written as “�”. After loading, that row will not find its item (export to CSV to keep the names exactly).</numerusform>
            <numerusform>%n rows have names with bytes that are not UTF-8, which an Excel cell cannot hold as they are; they were written as “�”. After loading, those rows will not find their items (export to CSV to keep the names exactly).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunListModel</name>
    <message>
        <source>源文件夹：%1
输出目录：%2</source>
        <extracomment>A copy pass&apos;s folders: %1 the source folder, %2 the output folder.</extracomment>
        <translation>Source folder: %1
Output folder: %2</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>页面</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
</context>
<context>
    <name>RunOutcome</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>已取消：没有任何项目被改名。</source>
        <translation>Cancelled: no item was renamed.</translation>
    </message>
    <message>
        <source>已撤销：成功 %1 个，失败 %2 个。</source>
        <extracomment>%1 items renamed back, %2 failed.</extracomment>
        <translation>Undone: %1 renamed back, %2 failed.</translation>
    </message>
    <message>
        <source>已恢复：成功 %1 个，失败 %2 个。</source>
        <extracomment>%1 items given their names back, %2 failed.</extracomment>
        <translation>Restored: %1 given back their names, %2 failed.</translation>
    </message>
    <message>
        <source>无法写入恢复日志，没有任何项目被改名：%1</source>
        <extracomment>%1: why the journal could not be written.</extracomment>
        <translation>The recovery journal could not be written, so no item was renamed: %1</translation>
    </message>
    <message>
        <source>
恢复日志未能写完（%1），尚未移动的项目已改回原名称；下次启动时会提示检查这个文件夹。</source>
        <extracomment>Added to a summary; %1: the system error.</extracomment>
        <translation>
The recovery journal could not be written to the end (%1); the items not yet moved have their original names back, and the next start will offer to check this folder.</translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的撤销没有完成，但这个文件夹现在不存在或无法访问（例如移动硬盘没有连接）：
%1

恢复日志已保留。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。</source>
        <translation>The last undo in the folder below did not finish, but the folder does not exist now or cannot be reached (a removable drive that is not connected, say):
%1

The recovery journal is kept. &quot;Later&quot; asks again at the next start; &quot;Don&apos;t Restore&quot; gives up this restore.</translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的重命名没有完成，但这个文件夹现在不存在或无法访问（例如移动硬盘没有连接）：
%1

恢复日志已保留。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。</source>
        <translation>The last rename in the folder below did not finish, but the folder does not exist now or cannot be reached (a removable drive that is not connected, say):
%1

The recovery journal is kept. &quot;Later&quot; asks again at the next start; &quot;Don&apos;t Restore&quot; gives up this restore.</translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的撤销没有完成，但这个位置现在是另一个文件夹，不是当时重命名的那个：
%1

没有改动任何项目。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。</source>
        <translation>The last undo in the folder below did not finish, but another folder is at this place now, not the one that was renamed:
%1

No item was changed. &quot;Later&quot; asks again at the next start; &quot;Don&apos;t Restore&quot; gives up this restore.</translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的重命名没有完成，但这个位置现在是另一个文件夹，不是当时重命名的那个：
%1

没有改动任何项目。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。</source>
        <translation>The last rename in the folder below did not finish, but another folder is at this place now, not the one that was renamed:
%1

No item was changed. &quot;Later&quot; asks again at the next start; &quot;Don&apos;t Restore&quot; gives up this restore.</translation>
    </message>
    <message>
        <source>其中 %1 个项目仍在临时名称下，%2 个项目已是新名称，%3 个项目已是原名称</source>
        <extracomment>%1 items under temporary names, %2 under their new names, %3 under their old names.</extracomment>
        <translation>items under temporary names: %1, under their new names: %2, under their original names: %3</translation>
    </message>
    <message>
        <source>，%1 个项目已被改为其他名称</source>
        <translation>, renamed to other names: %1</translation>
    </message>
    <message>
        <source>，%1 个项目找不到</source>
        <translation>, not found: %1</translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的撤销没有完成，%1：
%2

“恢复原名称”把它们都改回重命名前的名称（完成撤销）；“稍后”在下次启动时再问。</source>
        <extracomment>%1: what was found where; %2: the folder.</extracomment>
        <translation>The last undo in the folder below did not finish (%1):
%2

&quot;Restore Original Names&quot; gives all of them the names they had before the rename, finishing the undo; &quot;Later&quot; asks again at the next start.</translation>
    </message>
    <message>
        <source>上次在下面这个文件夹中的重命名没有完成，%1：
%2

“恢复原名称”把它们改回重命名前的名称；“稍后”在下次启动时再问。</source>
        <translation>The last rename in the folder below did not finish (%1):
%2

&quot;Restore Original Names&quot; gives them back the names they had before the rename; &quot;Later&quot; asks again at the next start.</translation>
    </message>
    <message>
        <source>恢复日志已损坏，无法读取：%1
其中记录的重命名不会被自动恢复。如有项目仍在以 .__tmp_renamer__ 开头的临时名称下，请手动改回。</source>
        <extracomment>%1: the journal file.</extracomment>
        <translation>A recovery journal is damaged and cannot be read: %1
The rename it records will not be restored. If any items still have temporary names beginning with .__tmp_renamer__, please rename them back yourself.</translation>
    </message>
    <message numerus="yes">
        <source>已取消：没有任何项目被改名，但 %n 个项目未能回到原名称。</source>
        <translation>
            <numerusform>Cancelled: no item was renamed, but %n item could not get its original name back.</numerusform>
            <numerusform>Cancelled: no item was renamed, but %n items could not get their original names back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %n 个临时名称的项目未列出</source>
        <translation>
            <numerusform>%n more item under a temporary name is not listed</numerusform>
            <numerusform>%n more items under temporary names are not listed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorkKind</name>
    <message>
        <source>正在重命名…</source>
        <translation>Renaming…</translation>
    </message>
    <message>
        <source>正在撤销…</source>
        <translation>Undoing…</translation>
    </message>
    <message>
        <source>正在恢复原名称…</source>
        <translation>Restoring original names…</translation>
    </message>
    <message>
        <source>正在复制…</source>
        <translation>Copying…</translation>
    </message>
    <message>
        <source>正在读取工作簿…</source>
        <translation>Reading the workbook…</translation>
    </message>
    <message>
        <source>正在读取记录…</source>
        <translation>Reading the record…</translation>
    </message>
    <message>
        <source>正在检查…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>正在移到回收站…</source>
        <translation>Moving to the trash…</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>正在读取拍摄时间…</source>
        <translation>Reading dates taken…</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>正在检查…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>正在移到临时名称…</source>
        <translation>Moving to temporary names…</translation>
    </message>
    <message>
        <source>正在改为新名称…</source>
        <translation>Giving the new names…</translation>
    </message>
</context>
<context>
    <name>WorkbookPage</name>
    <message>
        <source>第一个工作表的 A 列为原名称，B 列为新名称，从第一行开始，不要标题行；也可用 .csv，或制表符分隔的 .txt / .tsv</source>
        <translation>Column A of the first sheet holds the current names and column B the new names, from the first row on, without a heading row; a .csv file, or a tab-separated .txt or .tsv file, works too</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>已取消读取工作簿，页面保持原样。</source>
        <translation>Reading the workbook was cancelled; the page is as it was.</translation>
    </message>
    <message>
        <source>错误</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>加载Excel失败：%1</source>
        <extracomment>%1: why the workbook could not be read.</extracomment>
        <translation>The Excel file could not be loaded: %1</translation>
    </message>
    <message>
        <source>Excel文件至少需要两列（原文件名、新文件名）。</source>
        <translation>The Excel file needs at least two columns (current name, new name).</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Loaded</translation>
    </message>
    <message numerus="yes">
        <source>已加载 %n 条重命名规则。</source>
        <translation>
            <numerusform>Loaded %n rename rule.</numerusform>
            <numerusform>Loaded %n rename rules.</numerusform>
        </translation>
    </message>
    <message>
        <source>目标文件夹（可拖入）</source>
        <translation>Folder to rename (you can drop one here)</translation>
    </message>
    <message>
        <source>目标文件夹</source>
        <translation>Folder to rename</translation>
    </message>
    <message>
        <source>Excel 文件（前两列：原文件名、新文件名，可拖入）</source>
        <translation>Excel file (first two columns: current name, new name; you can drop one here)</translation>
    </message>
    <message>
        <source>Excel文件</source>
        <translation>Excel file</translation>
    </message>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>重命名预览</source>
        <translation>Rename preview</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>开始重命名</source>
        <translation>Start Renaming</translation>
    </message>
    <message>
        <source>选择目标文件夹</source>
        <translation>Choose the Folder to Rename</translation>
    </message>
    <message>
        <source>选择Excel文件</source>
        <translation>Choose an Excel File</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx *.xls *.csv *.tsv *.txt)</source>
        <translation>Excel files (*.xlsx *.xls *.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>请拖入 .xlsx / .xls / .csv / .txt 文件。</source>
        <translation>Please drop an .xlsx, .xls, .csv or .txt file.</translation>
    </message>
    <message>
        <source>警告</source>
        <extracomment>%1: the file chosen.</extracomment>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请先选择目标文件夹</source>
        <translation>Please choose the folder to rename first</translation>
    </message>
    <message>
        <source>请先导入Excel文件</source>
        <translation>Please import an Excel file first</translation>
    </message>
    <message>
        <source>未加载有效的重命名数据</source>
        <translation>No valid rename rules are loaded</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>导出当前名称</source>
        <translation>Export Current Names</translation>
    </message>
    <message>
        <source>已取消导出，没有写入任何文件。</source>
        <translation>The export was cancelled; no file was written.</translation>
    </message>
    <message>
        <source>无法读取目标文件夹：%1：%2</source>
        <extracomment>%1: the folder; %2: what the system said.</extracomment>
        <translation>The folder to rename cannot be read: %1: %2</translation>
    </message>
    <message>
        <source>%1。</source>
        <extracomment>The note on entries under temporary names left out of an export, made a sentence; %1: the note.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>目标文件夹不存在：%1</source>
        <translation>The folder to rename does not exist: %1</translation>
    </message>
    <message>
        <source>导出哪些项目的名称？</source>
        <translation>Export the names of which items?</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>跳过隐藏项目</source>
        <translation>Skip hidden items</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx);;CSV (*.csv)</source>
        <translation>Excel workbook (*.xlsx);;CSV (*.csv)</translation>
    </message>
    <message>
        <source>请以 .xlsx 或 .csv 为扩展名保存：%1</source>
        <translation>Please save with the extension .xlsx or .csv: %1</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Export Done</translation>
    </message>
    <message>
        <source>

是否立即导入该文件？</source>
        <translation>

Import this file now?</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>导出当前名称…</source>
        <translation>Export Current Names…</translation>
    </message>
    <message>
        <source>导出结果…</source>
        <translation>Export Result…</translation>
    </message>
    <message>
        <source>无法读取这次重命名的记录：
%1</source>
        <translation>Cannot read the record of this rename:
%1</translation>
    </message>
    <message>
        <source>重命名结果-%1.xlsx</source>
        <extracomment>The file name the result is offered under; %1: when the run began.</extracomment>
        <translation>Rename result-%1.xlsx</translation>
    </message>
    <message>
        <source>导出结果</source>
        <translation>Export Result</translation>
    </message>
</context>
<context>
    <name>WorkbookWords</name>
    <message>
        <source>等待中</source>
        <extracomment>The status of a rule before a run: its entry will get its new name.</extracomment>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Renamed</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>将失败：%1</source>
        <extracomment>The status of a rule that the run would refuse; %1: why.</extracomment>
        <translation>Will fail: %1</translation>
    </message>
    <message>
        <source>（同名不同扩展名）</source>
        <extracomment>After a match that the rule named without its extension.</extracomment>
        <translation> (same name, other extension)</translation>
    </message>
    <message>
        <source>（按前缀匹配）</source>
        <extracomment>After a match that the rule named by its beginning.</extracomment>
        <translation> (matched by its beginning)</translation>
    </message>
    <message>
        <source>未找到：%1</source>
        <extracomment>%1: the name in the rule that names no entry.</extracomment>
        <translation>Not found: %1</translation>
    </message>
    <message>
        <source>%1 -&gt; %2：未知错误</source>
        <extracomment>%1: the old name; %2: the new name.</extracomment>
        <translation>%1 -&gt; %2: unknown error</translation>
    </message>
    <message>
        <source>重命名完成！
成功：%1 个
失败：%2 个</source>
        <extracomment>%1: how many entries were renamed; %2: how many failed.</extracomment>
        <translation>Renaming finished.
Renamed: %1
Failed: %2</translation>
    </message>
    <message>
        <source>已导出 %1 个名称到：%2</source>
        <extracomment>%1: how many names were written; %2: the file.</extracomment>
        <translation>Names exported: %1, to: %2</translation>
    </message>
    <message>
        <source>其中 %1 个名称含有不是 UTF-8 的字节，Excel 单元格无法原样保存，已用“�”代替：导入后这些行找不到原来的项目（导出为 CSV 可保留原样）。</source>
        <extracomment>%1: how many names held bytes that are not UTF-8, written with U+FFFD in their place.</extracomment>
        <translation>Names holding bytes that are not UTF-8: %1. An Excel cell cannot hold them as they are, so &quot;�&quot; stands in their place, and once imported their rows will not find their items (a CSV export keeps them as they are).</translation>
    </message>
    <message>
        <source>目标文件夹中没有可导出的文件。</source>
        <translation>The folder to rename holds no files to export.</translation>
    </message>
    <message>
        <source>目标文件夹中没有可导出的文件夹。</source>
        <translation>The folder to rename holds no folders to export.</translation>
    </message>
    <message>
        <source>目标文件夹中没有可导出的项目。</source>
        <translation>The folder to rename holds no items to export.</translation>
    </message>
    <message>
        <source>名称.xlsx</source>
        <extracomment>The file the save picker proposes for the export of a folder without a parent, such as a drive&apos;s root.</extracomment>
        <translation>names.xlsx</translation>
    </message>
</context>
<context>
    <name>WriteWords</name>
    <message>
        <source>没有写入权限</source>
        <translation>No permission to write</translation>
    </message>
    <message>
        <source>磁盘是只读的，无法写入</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>The file exists already</translation>
    </message>
    <message>
        <source>已有同名的文件夹</source>
        <translation>A folder of that name is in the way</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>文件名或路径过长</source>
        <translation>The file name or path is too long</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>The disk could not be read or written</translation>
    </message>
    <message>
        <source>%1（错误码 %2）</source>
        <extracomment>%1: the system&apos;s own text; %2: its code.</extracomment>
        <translation>%1 (error code %2)</translation>
    </message>
    <message>
        <source>无法创建文件</source>
        <translation>The file could not be created</translation>
    </message>
    <message>
        <source>无法使用系统临时文件夹中的临时文件</source>
        <translation>A temporary file in the system&apos;s temporary folder could not be used</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>The file could not be written</translation>
    </message>
    <message>
        <source>超出 Excel 工作表的范围（最多 %1 行、%2 列）</source>
        <extracomment>%1: the rows a sheet holds; %2: its columns.</extracomment>
        <translation>Beyond what an Excel sheet holds (at most %1 rows and %2 columns)</translation>
    </message>
    <message>
        <source>单元格中的文字超过 32767 个字符</source>
        <translation>A cell&apos;s text is longer than 32767 characters</translation>
    </message>
    <message>
        <source>生成 xlsx 文件时出错（libxlsxwriter：%1）</source>
        <extracomment>%1: the library&apos;s own text.</extracomment>
        <translation>The xlsx file could not be made (libxlsxwriter: %1)</translation>
    </message>
    <message>
        <source>导出失败：%1：%2</source>
        <extracomment>%1: the file; %2: why.</extracomment>
        <translation>Export failed: %1: %2</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qorvane文件批量重命名工具</source>
        <translation>Qorvane Batch File Renamer</translation>
    </message>
    <message>
        <source>在“按前缀+数字重命名”页中打开的文件夹</source>
        <translation>The folder to open in the &quot;Prefix + Number&quot; page</translation>
    </message>
    <message>
        <source>[文件夹]</source>
        <translation>[folder]</translation>
    </message>
</context>
</TS>
