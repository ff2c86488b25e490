<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message>
        <source>Copy code</source>
        <comment>Lantern pill: copy the barcode value</comment>
        <translation>复制条码内容</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill: open the QR code&apos;s link</comment>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>写邮件</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>拨打</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>隐藏后复制</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>无法将图像保存到桌面。</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>最多可以固定 %n 盏灯笼。请先取消固定一盏。</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>系统拒绝将文件移到回收站。</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>HUD under a lantern after click-to-copy</comment>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>ApplicationRow</name>
    <message>
        <source>Not installed here</source>
        <translation>未在本机安装</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>篮子 · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>渐变背景</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>纯色背景</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>圆角加阴影</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1”已按 %2 × %3 像素美化，这是一种外观所能生成的最大图片：长边最多 %4 像素，且不超过 %5 百万像素。</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>未命名预设</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>美化方式</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>编辑品牌套件…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG 图片</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>选择 PNG 标志</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>选择背景图片</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane 无法读取此图片。</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>绘画</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>取自图像</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>颗粒</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>半色调</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>凹槽玻璃</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>沙丘</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>丘陵</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>群山</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>大海</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>极光</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日落</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>草地</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>薄雾</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>彩绘</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>匹配</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>醒目</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>缺陷报告 %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>已复制 Markdown</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>无法保存缺陷报告。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
</context>
<context>
    <name>BugReportFeature</name>
    <message>
        <source>HTML (*.html)</source>
        <translation>HTML (*.html)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Here</source>
        <translation>保存到此处</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane 会写入一个文件夹，其中包含 bug-report.md 和编号的图像。</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>创建缺陷报告…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>刚刚</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>复制的文本只保留到 Orvane 退出：没有为加密它们的密钥创建或解锁密钥环。Orvane 会在下次启动时再次询问。</translation>
    </message>
</context>
<context>
    <name>CombineLayout</name>
    <message>
        <source>Vertical</source>
        <comment>Combine layout</comment>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>Combine layout</comment>
        <translation>水平</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Combine layout</comment>
        <translation>网格</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>滑块</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>洋葱皮</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>差异</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>白色</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>（已编辑）</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>“%1”为 %2 × %3 像素，超出编辑器能打开的大小：最多 %4 百万像素。</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>编辑器无法读取“%1”。</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>选择</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>文本</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>编号标注</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>像素化</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>涂黑</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>剪除</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>截个图，这里就会亮起一盏灯笼</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>整个屏幕</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>录制屏幕</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>这里尚未设置截图工具 · Orvane 会挂上保存在 %1 中的内容</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane 只能挂上图像、录屏和文本文件。</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>为此用户安装 Orvane？</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane 会将自身复制到 ~/.local/bin，在那里登录时打开才能可靠工作。此构建文件夹保持不变。</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane 会将自身移动到 ~/.local/bin，在那里登录时打开才能可靠工作。</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>为此用户安装</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>你复制的图像</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>你复制的文本（带样式）</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>你复制的链接</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>也挂上你复制的内容？</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>复制的图像会挂在你的截图旁边；文本和链接会在文本行上等候，随时可再次复制。密码字段、密码管理器和你排除的应用始终会被跳过。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>登录时打开 Orvane？</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane 不会在你登录时打开，所以重启后你的灯串会消失，直到你再次打开它。</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>请先为此用户安装 Orvane</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>只有从 ~/.local/bin 启动，登录时打开才能可靠工作。</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>已复制 %1</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>The image could not be put back.</source>
        <translation>无法放回该图像。</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>（已美化）</translation>
    </message>
</context>
<context>
    <name>LanternLayer</name>
    <message>
        <source>Copied</source>
        <extracomment>The confirmation under a lantern after click-to-copy.</extracomment>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Put out</source>
        <extracomment>The hover button that sends a lantern to the basket.</extracomment>
        <translation>熄灭</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
</context>
<context>
    <name>LanternSharing</name>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>电子邮件…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>LanternSize</name>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Quit Orvane</source>
        <extracomment>The menu item that quits the app.</extracomment>
        <translation>退出 Orvane</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message>
        <source>Never</source>
        <extracomment>A settings choice meaning no time limit</extracomment>
        <translation>从不</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>1 day</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 天</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NonModalAlert</name>
    <message>
        <source>OK</source>
        <extracomment>The button of an alert.</extracomment>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NotchAnnouncement</name>
    <message>
        <source>Hung on the strip</source>
        <translation>已挂上灯串</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln 盏灯笼</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>灯串保持显示</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>剪贴板已暂停</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>不变</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>停止粘贴队列</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>粘贴队列 %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 粘贴 %2</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>仅在内存中</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>在本机加密</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>灯串上的捕获</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>在篮子里</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>已暂缓</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>在河上</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>复制的文本</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>编辑和合并的图像</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>搁架</translation>
    </message>
    <message>
        <source>River</source>
        <translation>河流</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>语音笔记</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>数据库（图像中的文本、历史记录）</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>缩略图和临时副本</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>文字识别（在本机）</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>桌面搜索</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>云文件夹同步</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>共享的灯串</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>捕获的拍摄地点</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>更新检查</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>更新检查</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>路线图</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>语言模型</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>保存在本机</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>占用空间</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>已开启</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>过去 30 天的连接</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>过去 30 天内 Orvane 没有建立任何连接。</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>只记录日期、用途和服务器，从不记录发送的内容。文字识别和翻译在本机运行；标题和提问会发送到 %1 的语言模型。</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>只记录日期、用途和服务器，从不记录发送的内容。文字识别、标题、翻译和提问全部在本机运行。</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Orvane 隐私报告</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>A line of the report: what, then its value</comment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>应用程序 (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane 无法启动。</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">移除 </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>快速粘贴：按 1 到 %1</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>无法连接 Orvane 的服务器。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>Orvane 的服务器拒绝了本机，因此无法显示路线图。</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>今天的建议已达上限。明天可以继续提交。</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>此功能的投票已关闭。</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>此功能已不在路线图上。</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>服务器出错了。请稍后重试。</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>服务器的回复大于 %1，超过任何路线图所需，因此未读取。</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>已按你的要求发布</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>已计划</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>考虑中</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>最近发布</translation>
    </message>
</context>
<context>
    <name>RulerOverlayLayer</name>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1 px · %2 pt</source>
        <translation>%1 px · %2 pt</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3 × %4 pt</source>
        <translation>%1 × %2 px · %3 × %4 pt</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Runs as the capture arrives, before it hangs.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>在捕获到达时、挂上之前运行。</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>在图像中的文字读取完毕后运行，即到达后几秒钟；在此之前，捕获挂在当前灯串上。仅限图像。</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>在图像中的文字读取完毕后运行，即到达后几秒钟。仅限图像。</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>新建规则</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>编辑规则</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>名称</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>当以下条件全部匹配时</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>添加条件</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>则</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>添加操作</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>删除规则</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>添加规则</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>移除%1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>移除%1</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>发票，收据</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>任意一个词匹配即可，词之间用逗号分隔。不区分重音和大小写。</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>文本中包含密码、私钥或访问令牌。</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>已删除的灯串</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>选择…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>当我打开某个应用时…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>快捷指令名称</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>你的快捷指令</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>最多 %1 盏已固定的灯笼。</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>然后它会进入篮子。</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>文件保持原位。此规则中的复制和快捷指令仍会运行。</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>规则已启用</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>复制到此处</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>设计</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>空白规则</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>模板</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>符合某条规则所有条件的捕获会执行该规则的操作。规则从上往下运行；对于灯串、熄灭时间和暂缓，以第一个匹配的规则为准。</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>尚无规则</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>从模板开始：自动熄灭的一次性验证码、复制到文件夹的发票、放在单独灯串上的 Figma 捕获。</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>添加规则</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n / %1 条规则</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>前 %1 条之后存储的 %n 条规则已被搁置：它们仍然保存着，但只有前 %1 条会运行。</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>读取规则时，“%1”的词语被截取为前 %2 个。</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>在本机识别文字</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>针对图像中文本、标签或机密信息的规则，只有在 Orvane 读取文本时才会运行。</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>应用</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>文本包含</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>标签</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>来源</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>类型</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>含有机密信息</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>移到灯串</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>固定</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>复制到文件夹</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>在一段时间后熄灭</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>稍后再点亮</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>运行快捷指令</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>不挂上</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>代码</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>图表</translation>
    </message>
    <message>
        <source>Document</source>
        <comment>Content label</comment>
        <translation>文档</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Content label</comment>
        <translation>照片</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>Rule source: the screenshot folder</comment>
        <translation>截图</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>监视的文件夹</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>搁架</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>图像</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>视频</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1 天</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7 天</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>当我打开 %1 时</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>一小时后</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>今晚</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>明天早上</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>下周一</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>一次性验证码在 1 小时后熄灭</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>发票会被复制到文件夹</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Figma 捕获进入“设计”灯串</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>文本包含 %1</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>标签为 %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>含有机密信息</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>已删除的灯串</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>移到 %1</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>复制到 %1</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>%1 后熄灭</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>再次点亮：%1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>运行“%1”</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>固定</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>不挂上</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>主灯串</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>没有匹配项。</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>捕获到达时播放声音</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>已固定灯笼的位置</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>在屏幕共享和截图中隐藏 Orvane</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>免打扰模式</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>通过云文件夹同步已固定的灯笼</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>云文件夹</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>退出 Orvane</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>灯串</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>指针移到屏幕顶部时放下灯串</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>捕获到达时短暂放下灯串</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>在屏幕顶部通告新捕获</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>即使在全屏应用上方也显示</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>显示或隐藏灯串的快捷键</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>灯笼大小</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>保留的灯笼数</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>捕获时的效果</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>将连续拍摄的捕获编为一组</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>节日灯光</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>灯串</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>显示灯串</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>隐藏灯串</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>放回</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>在图像中搜索…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>让 Orvane 保管捕获，而不是截图文件夹</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>保存文件夹</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>屏幕录像也挂在灯串上</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>在篮子里保留</translation>
    </message>
    <message>
        <source>River</source>
        <translation>河流</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>恢复原来的截图设置</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>滚动截图…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>监视屏幕区域…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>挂上复制的图像</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>保留复制文本的历史记录</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>保留的条目数</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>暂停 15 分钟</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>从不记录以下来源</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>剪贴板历史</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>移除位置和设备信息</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>遮住捕获，直到指针指向</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>私密捕获</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>不让 Orvane 进入备份</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>立即锁定 Orvane</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>监视的文件夹</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>显示或隐藏灯串</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>打开剪贴板标签页</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>在光标处粘贴捕获</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>遮住捕获</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>移除快捷键</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>在本机识别文字</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>隐藏敏感信息</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>美化与自动化</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>每次有新捕获时运行快捷指令</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>在桌面搜索中查找捕获</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>为捕获命名和描述</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>向你的捕获提问</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>机密防护</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>捕获的拍摄地点</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>监视的区域</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>品牌套件</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>路线图</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>路线图与想法</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>开发日志</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>显示或隐藏灯串</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>打开剪贴板标签页</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>搜索灯串</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>截图、复制的文本和链接中的文字。按回车复制最新的匹配项。</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>在光标处粘贴捕获</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>最新的五项在指针旁展开；按 1 到 5。</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>遮住捕获</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>模糊每盏灯笼，直到你把指针停在上面。</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>灯串、篮子和复制的文本移到回收站，可在 5 秒内撤销。</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+单击</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>复制图像中的文字</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Shift 或 Ctrl+单击</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>选择多项</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>在预览中打开</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>按住</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>编辑或修剪</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Shift+拖动</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>拖出美化后的副本</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>浮在屏幕上</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>标记为私密</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>搜索图像中的文字</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>搜索时按回车</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>复制最新的匹配项</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>双击链接</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>按住文本卡片</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>编辑文本</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>此版本尚未设置更新。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>orvane::AboutPane</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>截图像灯笼一样挂在屏幕顶部。</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">无账户、无分析、无崩溃报告程序。文字识别在本机运行。</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">网络仅用于检查更新</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">。如果你开启云文件夹同步，它会通过你自己的同步服务进行。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>发送报告…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>不会自动发送任何内容。报告会在你的邮件应用中打开，包含应用和系统版本、设置摘要和最近的错误，你可以先阅读和编辑。</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>这串灯笼承袭了此前的各种截图搁架，把你捕获的内容挂在屏幕顶部。Orvane 从零写成，没有使用它们的任何代码、名称或美术作品。</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>无账户、无分析、无崩溃报告程序。文字识别在本机运行。网络仅用于检查更新。如果你开启云文件夹同步，它会通过你自己的同步服务进行。</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Orvane 关闭期间，新截图会按桌面以前的方式保存。</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · 篮子</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · 河流</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>此图像的文件已不存在。</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>无法将此图像移到河流。</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">同步需要云文件夹。请在“设置 › 常规 › 云文件夹”中选择一个，然后重新开启同步。</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>允许 Orvane 读取在 %1 中打开的页面吗？</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane 会随你在其中拍摄的每个捕获保存页面的地址和标题，方便你回到那里，并按页面或网站查找捕获。如果你选择不允许，则只保存应用。</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>允许</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>返回拍摄位置</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>复制为表格</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>另存为 CSV…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>复制为代码</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>另存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>无法保存表格。</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>编辑后的图像已保存为“%1”，但无法在灯串上替换原捕获。</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>清除剪贴板历史记录？</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>所有复制的文本都将从 Orvane 中移除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>清除</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane 无法读取该文本文件。</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>新的捕获和复制的文本正在等待磁盘空间。一旦有空间，就会立即保存。</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>捕获和复制的文本已保存</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>磁盘又有空间了：等待中的内容已保存。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>停止浮动</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>浮在屏幕上</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>编辑图像…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>修剪…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>保存到桌面</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>合并 %n 张图像…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>导出为报告…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消分组</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>从灯串移除</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>移除左侧全部</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>移除右侧全部</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>移到灯串</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>主灯串</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>用指纹打开</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>用密码打开…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>复制为图像</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>复制为文件</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>复制描述</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>隐藏后复制</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>美化…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>美化并复制</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>取消私密标记</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>标记为私密</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>无法保存文件“%1”。</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>无法保存该文本。</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>不能保存空文本。</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>此文本已不在剪贴板历史中。</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>解锁 Orvane</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>显示私密捕获</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>导出到此处</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane 会写入一个文件夹，其中包含 report.md 和编号的图像。</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Orvane 报告 </translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>语音笔记</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>图像中的文字</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>无法写入报告。</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>河流…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>在灯串上再次点亮</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>预览</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>滚动截图</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>未交出“%1”：无法制作去除位置和相机信息的副本。</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1”已不再与你共享</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>它的捕获在篮子里。没有删除任何文件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>共享灯串需要云文件夹。请在“设置 › 常规 › 云文件夹”中选择一个，并让同步服务共享它以保持同步。</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>来自此灯串上的某人</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>来自 %1</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">复制验证码 </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>复制账号</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">复制验证码 </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>复制账号</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>复制转账附言</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>添加到日历…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">再次点亮于 </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>在地图中打开</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>操作</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>无法为日历准备该事件。</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>明天 %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>一小时后</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">今晚 </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">今天下午 </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">明天早上 </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">下周一 </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>再次点亮…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>当我打开</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>已固定的灯笼会一直亮着。请先取消固定。</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>此灯笼已不在灯串上。</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">待再次点亮的灯笼 (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>私密捕获</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">当 </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> 打开时</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>新建灯串</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>例如“工作”“个人”或项目名称。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>重命名灯串</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>删除灯串“%1”？</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>它的灯笼会移到主灯串。不会删除任何图像。</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>删除灯串</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>无法共享该灯串：%1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>无法打开任何电子邮件应用。</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>在 Orvane 中加入我的灯串“%1”</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>打开下面的链接，在 Orvane 中加入灯串“%1”：

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane 无法共享此灯串。 </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>某人</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1（已邀请）</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>还没有人加入。</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>已与 %1 共享。</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>云文件夹中此灯串的一些文件被拒绝：它们不是灯串上的任何人写入的，或者之后被更改过。Orvane 的日志列出了每一个文件。</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1”已共享</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>管理成员…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>停止共享…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>离开灯串…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>停止共享“%1”？</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>此灯串及其捕获会保留在本机。对其他所有人来说，它会消失，其中的捕获会进入他们的篮子。</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>离开“%1”？</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>它的捕获会进入篮子。不会删除任何文件。</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>离开灯串</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane 无法加入此共享灯串。 </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>共享灯串</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>加入 %2 共享的“%1”？</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>比较</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>合并</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>合并 %n 张图像</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">翻译图像</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">文本已经是%1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">此文本无法翻译成%1</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">无法翻译此图像</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">显示原文</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">复制译文</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">挂上翻译后的图像</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">翻译成</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">自动</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">正在加载语言…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">已翻译成%1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">无法读取原始图像。</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>无法修剪该录屏。</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane 无法使用麦克风</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">没有声音服务器或麦克风响应。要录制语音笔记，请检查声音服务器是否正在运行，以及是否已连接麦克风。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">暂不</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">无法播放该语音笔记。</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">录制笔记（按住 V）</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">停止播放</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">播放笔记</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">复制笔记</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">删除笔记</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>正在清除…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Orvane 报告 %1</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <comment>Lantern pill: %1 is the one-time code</comment>
        <translation>复制验证码 %1</translation>
    </message>
    <message>
        <source>Copy Code %1</source>
        <comment>Smart action: %1 is the one-time code</comment>
        <translation>复制验证码 %1</translation>
    </message>
    <message>
        <source>Light Again at %1</source>
        <comment>Smart action: %1 is the date and time</comment>
        <translation>于 %1 再次点亮</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>待再次点亮的灯笼（%1）</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>%1 打开时</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane 无法共享此灯串。%1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane 无法加入此共享灯串。邀请链接不完整。</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane 无法加入此共享灯串。%1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>今晚 %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>今天下午 %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>明天早上 %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>下周一 %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>Smart action: its title, then its subtitle</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>orvane::AskAnswerCard</name>
    <message>
        <source>The language model did not answer: nothing answers at its address.</source>
        <translation>语言模型没有回答：它的地址上没有任何服务响应。</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>语言模型没有回答：它的服务器报告了错误。</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>语言模型没有回答：无法读取它的回复。</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>语言模型没有回答：它的回复为空。</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>没有询问语言模型：这些图像含有私密文本。</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>回答</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>图像 %1，%2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>正在查看你的捕获…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>可能包含答案的图像</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>你的捕获中没有能回答此问题的内容。</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>最接近的图像</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>询问捕获中的内容，例如“昨天的 Wi-Fi 密码？”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>以“?”结束搜索并按回车</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>向你的捕获提问</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>请先开启文字识别：答案来自你图像中的文本。</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>%1 的语言模型根据最多六张图像回答，这些图像会显示出来。你的问题和这些图像的文本会发送到那里。</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>本机的语言模型根据最多六张图像回答并显示它们。不会有任何内容离开本机。</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>显示最可能包含答案的图像及匹配的那一行。设置语言模型后，它还会用一句话回答。</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>灯串上最旧的图像会进入篮子以腾出空间。</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>重新挂回灯串</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>现在就让它漂到河流</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>漂到河流</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>熄灭于 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>还剩 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>每项在 %n 天后漂到河流</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>每项在 %n 天后移到回收站</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln 张图像</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>已熄灭的图像</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>查看河流</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>清空篮子…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>搜索篮子</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>灯串已满：恢复一张图像会熄灭最旧的一张。</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>篮子是空的。</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>没有匹配项。</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>清空篮子？</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Orvane 文件夹中的图像会移到回收站，你仍可以从那里找回。其他位置的图像保持原位。</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>清空篮子</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>永久删除 Orvane 的图像，不经过回收站</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>永久删除这些图像？</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>它们不会进入回收站，也无法找回。</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>永久删除</translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>品牌套件</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>用于 Shift 拖动和“美化并复制”</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>内置：%1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>在“设置 › 工具”中选择。</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>已保留但未使用：只使用前 %n 个预设。</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>新建预设</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n / %1 个预设</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>Shift 拖动灯笼，或选择“美化并复制”，即可使用所选预设。</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>我的预设</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>删除预设</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>删除预设“%1”？</translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>编辑“%1”</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机排列</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>绘画</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>在美化时从每张图像中取得。</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>圆角半径</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>标志不透明度</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>标志大小</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>水印</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>你的名字或网站</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>角落</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>PNG 格式，最好带透明背景。</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>缺陷报告</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>预期结果</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>实际结果</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>捕获时间</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>语音笔记</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>缺陷报告</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>出了什么问题？</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>预期结果</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>应该发生什么（可选）</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>实际结果</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>实际发生了什么（可选）</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>包括计算机、屏幕、应用以及每个捕获的拍摄地点</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>复制 Markdown</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>保存文件夹…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>保存 HTML…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>保存 PDF…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>步骤 %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>标出改变之处</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>正在撰写说明…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>这一步发生了什么？</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>恢复原来的截图设置？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Orvane 正在保管你的截图：你的截图工具会将它们保存在 Orvane 的文件夹中。</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>让 Orvane 保管捕获，而不是截图文件夹</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>捕获会立即出现在灯串上</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>使用 Orvane 的文件夹</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>保存文件夹</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>复制每张新截图</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>每张截图在挂上时都会复制到剪贴板，随时可以粘贴。私密捕获永远不会被复制。</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>屏幕录像也挂在灯串上</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>截图保留时间</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>在篮子里保留</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>打开篮子</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>已熄灭的图像</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>恢复…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>恢复原来的截图设置</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>你的截图工具会再次保存到它在使用 Orvane 之前的文件夹。</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>当前在篮子里：%Ln 张图像</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>开始…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>全部停止监视</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>镜像显示屏幕的一部分，并在出现文字或内容变化时通知你。</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>捕获工具</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>滚动截图…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>通过滚动截取整个长页面。</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>正在监视 %n 个区域</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>监视屏幕区域…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>监视另一个区域…</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardActionsSection</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>挂上复制的图像</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>复制到剪贴板的捕获，或在其他应用中复制的图像，会在灯串上亮起。</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>保留复制文本的历史记录</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>文本和十六进制颜色，显示在文本行上（%1）。带样式的文本会保留其样式。</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>保留复制的链接</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>每个网址连同其网站显示在文本行上。双击即可打开。</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>在本机加密</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>仅在内存中</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>存储历史记录</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>保留的条目数</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>清除…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>暂停 15 分钟</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>共享屏幕时。</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>将条目标记为机密的密码管理器始终会被跳过。</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>从不记录以下来源</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>暂停 15 分钟</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>复制一些文本、链接或颜色，它就会挂在这里</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>历史记录保存在本机</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>已跳过来自密码管理器的 %Ln 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>同步需要云文件夹。请在“设置 › 常规 › 云文件夹”中选择一个，然后重新开启同步。</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>间距</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>背景</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>导出 GIF…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>挂上灯串</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>GIF 图像 (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>后图</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln 个像素不同</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>记住捕获的拍摄地点</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>浏览器中打开的页面，或最前面应用的窗口和文档。“返回拍摄位置”会回到那里，搜索也能按页面、网站或文件找到捕获。</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>隐私设置…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>每个浏览器中的第一次捕获会让 Orvane 询问能否读取其当前页面；如果你选择不允许，则只保存应用。其他应用的窗口标题和文档只有在你允许自动粘贴后才会读取，而 Orvane 在这里从不请求该权限。</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>捕获的拍摄地点</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane 只读取你允许的浏览器的当前页面。</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>尚未询问任何浏览器。</translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message>
        <source>Copy</source>
        <comment>Copied-text menu</comment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Open Link</source>
        <comment>Copied-text menu</comment>
        <translation>打开链接</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>打开 %n 个链接</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>停止浮动</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>浮在屏幕上</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>固定</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>从历史记录中删除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>从历史记录中删除 %Ln 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>清除历史记录…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>试试“深色”“方形”“柔和阴影”“浏览器”“极光”之类的词。</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>描述一种外观…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>orvane::EditorShareButton</name>
    <message>
        <source>Share</source>
        <comment>Editor button</comment>
        <translation>共享</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>无法保存文件“%1”。</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>打开方式…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>电子邮件…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>无法启动任何邮件应用。</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor share menu</comment>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>orvane::EditorView</name>
    <message>
        <source>In this look the picture is made smaller: a look makes pictures of at most %1 pixels on the longer side and %2 megapixels.</source>
        <comment>Editor footer</comment>
        <translation>在此外观中图片会被缩小：一种外观生成的图片长边最多 %1 像素，且不超过 %2 百万像素。</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>此处编辑的是 %1 × %2 像素的副本；保存、复制和共享会以完整的 %3 × %4 像素生成图片。</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>显示或隐藏美化</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>变体</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>查看四种外观以供选择</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>重做</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>比例</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>自由</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>像素</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>宽</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>重置</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>原件保持不变。保存会在它旁边生成一个新文件。</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>正在准备共享…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>无法保存文件“%1”。</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>正在复制…</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating capture</source>
        <translation>浮动捕获</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>浮动捕获</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>正在翻译…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>浮动笔记</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>停止监视</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — 不存在；恢复后会再次监视</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>最多 3 个文件夹，例如 Flameshot 的文件夹或导出文件夹。移除灯笼永远不会删除那里的文件。</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>捕获到达时播放声音</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Orvane 每天会向其更新源询问一次是否有新版本。不会发送任何关于你的信息。</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>此版本没有配置更新源，因此暂不询问。不会发送任何关于你的信息。</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>在开头</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>在原来的位置</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>已固定灯笼的位置</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>已固定的灯笼</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>在屏幕共享和截图中隐藏 Orvane</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>在此桌面上不可用：任何程序都能读取整个屏幕，因此没有窗口能避开共享屏幕或截图。共享屏幕前，请在“隐私”中开启“遮住捕获，直到指针指向”；镜像此屏幕的显示器会自动遮住它们。</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>免打扰模式</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>这里没有任何东西会自动跟随桌面的勿扰开关：你的脚本或键盘快捷键用此按钮复制的命令开启 Orvane 的免打扰模式，并用以 false false 结尾的同一命令结束它。在此期间，灯串保持显示，剪贴板历史暂停。</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>演示中</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>通过云文件夹同步已固定的灯笼</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>保存在你的云文件夹中，由 Syncthing 等同步服务共享。默认关闭。</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>未选择：同步和共享灯串已关闭。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>云文件夹</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>加入文件夹中的固定项</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>你其他计算机的固定项</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>加入你的其他计算机已保存在此文件夹中的固定灯笼，让每台计算机都保留相同的固定项。</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>已加入：本机现在与文件夹中你的其他计算机保留相同的固定灯笼（其他计算机：%1）。</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>已经加入：本机与文件夹中你的其他计算机保留相同的固定灯笼（其他计算机：%1）。</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>此文件夹中还没有其他计算机保存固定灯笼。本机同步后，请从其他计算机加入。</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>未加入：本机共享的灯串在文件夹中使用本机自己的名称，加入会把它们留在原处。请先停止共享它们。</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>未加入：尚未选择云文件夹，或它现在不在。</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>有多人在此文件夹中保存固定灯笼：请选择你自己。</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1（计算机：%2）</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>API 密钥和令牌（sk-…、ghp_…）</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>密码和私钥</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>渐变背景</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>纯色背景</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>圆角加阴影</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>在本机识别文字</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>越南语和英语，在后台进行。搜索和复制文本需要此功能。</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>复制文本时将多行合并为一个段落</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>图像中的文字</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>建议隐藏</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>黑条</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>隐藏方式</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>隐藏敏感信息</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane 只会提出建议：在你选择“隐藏后复制”之前不会隐藏任何内容。原始文件永远不会改变。</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>用于 Shift 拖动和“美化并复制”的预设</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>快捷指令名称</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>每次有新捕获时运行快捷指令</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>美化与自动化</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>~/.local/share/Orvane/Shortcuts 中某个程序的名称，以捕获作为输入运行：例如用来重命名它，或把其中的文字添加到笔记文件。</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>模型名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>服务器是否响应？</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>尚未检查。</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>语言模型</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>兼容 OpenAI 的服务器，例如 llama.cpp 或 Ollama。</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>服务器用来识别该模型的名称。</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane 接受 https 地址，或本机上的 http 地址。</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>没有地址：答案仅来自你图像中的文本。</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>此地址上没有任何服务响应。</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>未能及时连接到服务器。</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>服务器返回错误 %1。</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>那里有服务响应，但不是兼容 OpenAI 的服务器。</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>服务器有响应，但没有名为“%1”的模型。</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>服务器有响应，但不提供“%1”。它提供的是 %2。</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>服务器有响应，并提供“%1”。</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>服务器有响应。</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>服务器有响应。它提供 %1。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>此版本无法检查服务器。</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>与计算机相同</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>尚未翻译：Orvane 以英语显示其文字。</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane 再次打开时会切换。</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>重启 Orvane 以切换语言？</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane 会退出并在片刻后重新打开。你的灯串和固定项会保留。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>用指纹锁定 Orvane</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>用密码锁定 Orvane</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>在屏幕锁定、计算机休眠、屏幕保护程序启动以及 Orvane 打开时锁定。锁定后，所有捕获和复制的文本都会被遮住。</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>此计算机没有登录密码，因此无法用来解锁。</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>计算机空闲以下时长后也锁定</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>解锁 Orvane…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane 已锁定</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>立即锁定 Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>使用你设置的语言模型。标题用于命名导出的文件；搜索能理解“昨天”或“上周”。</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>取自图像中的第一行文字。设置语言模型后，捕获还会获得一句话描述。</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>为捕获命名和描述</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>在桌面搜索中查找捕获</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>图像中的文字、标题和应用，保存在本机的索引中。关闭后会移除它们。</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>为每个应用拖出合适的副本</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>为聊天和电子邮件提供不含元数据的较小文件，尺寸适合 AI 助手。文件管理器和设计应用获得原件。</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>在本机</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>Magnifier</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>%1+单击第二种颜色进行比较</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>对比度 %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>文本：AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>大号文本：AA %1  AAA %2</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>让 Orvane 把你的截图保存在它自己的文件夹中？</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>捕获在你拍摄的那一刻就出现在灯串上，截图文件夹里不会堆满文件。想保留某张，只需把它拖到文件夹中。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>它只是文件夹里又多了一个文件</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>使用 Orvane</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>直接挂在屏幕顶部</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane 会更改你的截图工具的保存位置。关闭此功能或退出应用后，原来的文件夹会恢复。</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>Orvane 无法读取该文本文件。</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>需要认证才能%1</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>认证</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>一个粘贴队列最多容纳 %n 项。</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>按顺序粘贴</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>添加到粘贴队列</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>将 %1 添加到粘贴队列</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>停止粘贴队列（%1 / %2）</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>移除位置和设备信息</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>复制、共享和拖到其他应用时，不带 GPS、相机型号或序列号。文件管理器、桌面和回收站获得原始文件。</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共享</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>报告</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>复制报告</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>含有密码、密钥或卡号的捕获为私密</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>由本机的文字识别发现。私密捕获保持遮住，只有用你的密码或指纹才能打开，且永远不会进入桌面搜索、云文件夹或助手。</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>在这些应用中拍摄的捕获为私密</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>在灯串上按 L，或在捕获菜单中选择“标记为私密”，即可将任意捕获标记为私密。</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>私密捕获</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>已粘贴，隐藏了 %n 处机密信息</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>已复制，隐藏了 %n 处机密信息</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>已粘贴</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>已复制 · 按 %1 粘贴</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>让过期的捕获漂到河流</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>图像离开篮子后不会进入回收站，而是保存在 Orvane 的 Archive 文件夹中，你仍可以搜索它们。</translation>
    </message>
    <message>
        <source>River</source>
        <translation>河流</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 个月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>在河流上保留</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>更早的捕获会移到回收站。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>查看河流</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>当前在河流上：…</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>当前在河流上：%Ln 个捕获 · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln 张图像</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>每项在一年后移到回收站</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>每项在 3 个月后移到回收站</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>永久保留</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>每项在 %n 天后移到回收站</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>River</source>
        <translation>河流</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>搜索河流，或者提个问题？</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>离开篮子的图像会移到回收站。开启河流即可把它们保留在这里。</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>河流很平静</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>离开篮子的图像会漂到这里，而不是进入回收站。你可以搜索它们、把它们拖出来，或在灯串上再次点亮。</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>没有匹配项。</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>河流</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>已投票</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>撤回投票</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>为此功能投票</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>已在 %1 中发布</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>计划在 %1 中推出</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>呼声很高</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>有些兴趣</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>关注度：%1 / 3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>尚未设置路线图服务。它的地址写在 %1 中，即 [General] 下的一行 roadmapServer=https://…（仅本机可用纯 http）；Orvane 再次打开后会显示路线图。</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>路线图地址 %1 被拒绝：只有 https，或本机上的纯 http，才能携带本机的身份密钥。它设置在 %2 中。</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>路线图需要密钥环来保存本机的身份密钥，但这里没有可响应的密钥环。</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>正在等待密钥环提供本机的身份密钥…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>密钥环没有为本机提供身份密钥，因此无法显示路线图。它的提示被关闭或没有得到回应，或者密钥环仍处于锁定状态。</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>已收到</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>已列入路线图：%1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>已列入路线图</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>暂无计划</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>怎样才能让 Orvane 更适合你？</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>一项功能、一处改动、某个妨碍你的地方…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>包括应用和系统版本</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>谢谢！你的建议已发送。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>今天剩余的建议次数：%1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>你的建议</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>你还没有提出任何建议。</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>栏目</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>路线图</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>开发日志</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>为你希望 Orvane 接下来做的事投票。投票会与本机身份密钥的混淆形式一起保存，绝不保存密钥本身。</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>路线图上还没有内容。</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>还没有帖子。</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane 无法判断它保存到哪里。</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>选择它的文件夹…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>已监视</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>本机上的截图应用</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>滚动截图</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>正在边滚动边截取… 按 %1 完成，按 %2 取消</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>现在滚动页面… 按 %1 完成，按 %2 取消</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n 帧 · %1 px · 按 %2 完成，按 %3 取消</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>请滚动得慢一点，让每一步与上一步重叠</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>滚动时区域中没有任何内容移动</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>滚动截图预览</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane 无法读取屏幕的这一部分，因此滚动截图已结束。</translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>忽略</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>发现 %n 个电子邮件地址</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>发现 %n 项敏感信息</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>已隐藏 %n 个电子邮件地址</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>已隐藏 %n 项敏感信息</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Orvane 设置</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>无结果</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>共享到聊天和 AI 时隐藏机密信息</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>通过拖动或快速粘贴发送到聊天、电子邮件或 AI 助手的副本中，密码、私钥、API 密钥和令牌会被隐藏。</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>机密防护</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>拖动时按住 %1 可发送原件。文件管理器、桌面和设计应用始终获得原件；电子邮件地址和电话号码永远不会被隐藏。</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>移除快捷键</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>输入快捷键</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>更改快捷键</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>按 Esc 取消，按 Delete 移除快捷键。快捷键在任何地方都能使用，无需任何权限。</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>替我粘贴</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>选择后发送 %1。如果 X 服务器没有 XTest 扩展，捕获只会被复制。</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>在灯串上</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>最大 %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>无元数据</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>隐藏 %n 处机密信息</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · 无位置或设备信息</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · 原始文件</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>立即点亮</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message>
        <source>Strip</source>
        <translation>灯串</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>隐藏灯串</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>显示灯串</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>搜索灯串…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>放回</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>篮子…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>灯串的行为</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>放下灯串的时机</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>指针指向屏幕顶部时</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>捕获到达时</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>即使在全屏应用上方</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>从屏幕顶部向下轻扫时</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>在灯串上保留</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>灯笼大小</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>主灯串</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>新建灯串…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>管理灯串…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>灯串</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>移除快捷键</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>悬停时放大</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>拖入应用后取下</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>保管截图</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>捕获立即出现，并保存在 Orvane 自己的文件夹中，而不是截图文件夹</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>打开捕获文件夹</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>监视更多文件夹</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>复制每张新截图</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>滚动截图…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>停止监视“%1”</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>挂上你复制的内容</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>剪贴板历史</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>遮住捕获</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>解锁 Orvane…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>立即锁定 Orvane</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>路线图与想法…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>报告问题…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>关于 Orvane</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>灯串上有 %Ln 张图像</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>灯串是空的</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>退出 Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>搜索…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>当前在灯串上</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>在图像中搜索…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>在图像中搜索…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>包括篮子</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>纯文本</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>搜索图像和复制的文本</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>搜索图像中的文字</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln 个匹配项</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>在桌面设置中关闭动画后，捕获会直接出现在挂钩上，不会摆动。开启节能配置时，除非你触碰灯串，否则它保持静止。</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>指针移到屏幕顶部时放下灯串</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>捕获到达时短暂放下灯串</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>在屏幕顶部通告新捕获</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>捕获会飞到屏幕顶部并在那里短暂显示，而不是放下灯串。</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>即使在全屏应用上方也显示</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>从屏幕顶部向下轻扫以放下灯串</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>在触摸板上用两根手指，指针位于屏幕顶部；向上轻扫可收起。</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>把灯笼拖入应用后将其从灯串上取下</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>它会在篮子里等候；%1 可将其挂回。已固定的灯笼会保留。</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>显示或隐藏灯串的快捷键</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>显示灯串</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>灯笼大小</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>保留的灯笼数</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>适应屏幕</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln 张图像</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>捕获时的效果</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>向上飞</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>捕获到达时播放声音</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>悬停时放大</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>把指针停在灯笼或文本卡片上，即可在屏幕中央看到大图。</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>将连续拍摄的捕获编为一组</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>来自同一应用、间隔少于 90 秒的捕获会挂成一组；指向它即可展开。</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>节日灯光</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>春节（Tết）时是更暖的红色，中秋时是月亮般的黄色</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>新建灯串…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>删除灯串…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>共享…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>共享灯串…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>共享“%1”</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>在 Orvane 中打开此邀请的人会加入灯串，并看到上面挂着的内容。云文件夹以加密形式保存灯串：只有拥有链接的人才能读取，所以只把它发送给你邀请的人。</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>“通过电子邮件邀请…”会复制链接并打开一封不含链接的新邮件：请将链接粘贴到邮件中。链接绝不会交给邮件程序，因为本机上的其他账户可以读取它的命令行。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>通过电子邮件邀请…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>复制邀请链接</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>无法共享该灯串：%1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1，%Ln 张图像</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>新建灯串…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>在指定应用中拍摄的捕获会进入它的灯串。用 %1 切换。</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>灯串</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>主灯串</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1，%Ln 张图像</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>已显示</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>删除灯串…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>已删除灯串中的灯笼会移到这里。</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>未指定应用</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>取自图像</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>渐变 %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>网格</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>主色</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>结束色</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>强调色</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>方向</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>随机排列</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>用另一种布局绘制风景</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>社交媒体</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>当尺寸比图像更宽或更高时。</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>平衡边距</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>裁掉空白，使相对的两边一致。</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>内边距</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>边距</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>圆角半径</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>强度</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>柔和度</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>光源方向</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>细线边框</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>Studio frame</comment>
        <translation>纹理</translation>
    </message>
</context>
<context>
    <name>orvane::StudioLooksRow</name>
    <message>
        <source>Default</source>
        <comment>Studio look</comment>
        <translation>默认</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>外观</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>最多可以保留 6 种外观。请先在编辑器或“设置 › 工具”中删除一种。</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>我的外观</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>选择图片…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>描述一个场景</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>日出时的大峡谷</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>创建</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground 无法绘制此场景。请换些词试试。</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>由 Image Playground 在本机绘制。不会上传任何内容。</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>场景 %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>背景</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>边框</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>画布</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>绘画</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>图片</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>用于 Shift 拖动</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>Shift 拖动灯笼，或选择“美化并复制”，即可使用你在这里设置的外观。</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>翻译图像</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>文本已经是%1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>此文本无法翻译成%1</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>无法翻译此图像</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>显示原文</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>复制译文</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>挂上翻译后的图像</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>翻译成</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>正在加载语言…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>已翻译成%1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>无法读取原始图像。</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>将图像翻译成</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>在灯串上按 T，或在浮动灯笼上选择“翻译”。“自动”使用 Orvane 的语言，如果文本已经是该语言，则使用英语。Apertium 在本机进行翻译。</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>修剪范围</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>修剪“%1”</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>修剪</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>（已修剪）</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>此录屏无法播放，因此无法修剪。</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>此录屏无法播放，因此无法修剪：%1</translation>
    </message>
    <message>
        <source>%1 – %2 (%3)</source>
        <translation>%1 – %2（%3）</translation>
    </message>
</context>
<context>
    <name>orvane::UnavailablePane</name>
    <message>
        <source>These settings are not available in this build.</source>
        <translation>此版本中无法使用这些设置。</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>迭代</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>迭代</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>变体</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>随机排列</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>悬停预览 · 单击使用 · 迭代以探索相近的变体</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>快捷键 %1，或在 Orvane 图标菜单中选择“遮住捕获”。</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>遮住捕获，直到指针指向</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>每盏灯笼和复制的文本都显示为模糊。把指针停在某一项上即可查看；其他项保持遮住。</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>屏幕共享或镜像时遮住</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>此桌面无法得知通话何时共享你的屏幕或何时正在录制，因此只有镜像此屏幕的显示器会自动开启遮罩。</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>遮罩</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane 无法使用麦克风</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>没有声音服务器或麦克风响应。要录制语音笔记，请检查声音服务器是否正在运行，以及是否已连接麦克风。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>无法播放该语音笔记。</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>录制笔记（按住 V）</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>播放笔记</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>复制笔记</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>删除笔记</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>监视屏幕区域…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>正在监视 %n 个区域</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>监视另一个区域…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>全部停止监视</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane 最多同时监视 %n 个区域。</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>请先关闭一个监视的区域。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane 无法监视此区域：无法读取它所在的屏幕。请检查屏幕是否仍然连接，然后重试。</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>正在监视 · 节能模式下每 2 秒一帧</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>正在监视 · 每秒 %n 帧 · 按 Esc 停止</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>“%1”出现了</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>监视的区域发生了变化</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>在 %1 中</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">监视的区域</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>监视的区域 %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>监视的屏幕区域</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>已停止：无法再读取屏幕。请关闭后重新监视。</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>每秒帧数</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Orvane 图标菜单中的“监视屏幕区域…”会镜像显示屏幕的一部分，并在出现文字或内容变化时通知你。在节能模式下，它每 2 秒读取一帧。</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>监视的区域</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>此文字出现时通知…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>区域变化时通知</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>通知时截取</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>立即清除</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>把灯串、篮子和暂缓的捕获移到回收站，并清除复制的文本。已固定的捕获和河流会保留。%1 可在任何地方执行此操作，并可在 5 秒内撤销。</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>私密捕获在以下时长后移到回收站</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>从捕获变为私密时开始计算。已固定的会保留。</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>不让 Orvane 进入备份</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>捕获、固定项、河流和数据库不会被备份。系统截图文件夹不受影响。</translation>
    </message>
</context>
</TS>
