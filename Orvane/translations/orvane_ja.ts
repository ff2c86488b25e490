<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message>
        <source>Copy code</source>
        <comment>Lantern pill: copy the barcode value</comment>
        <translation>コードをコピー</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill: open the QR code&apos;s link</comment>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>メールを書く</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>電話をかける</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>隠してコピー</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>画像をデスクトップに保存できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>ピン留めできるランタンは %n 個までです。先にどれかのピン留めを外してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>システムがファイルをゴミ箱に移動することを拒否しました。</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>HUD under a lantern after click-to-copy</comment>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>ApplicationRow</name>
    <message>
        <source>Not installed here</source>
        <translation>ここにはインストールされていません</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>バスケット · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>グラデーション背景</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>単色背景</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>角丸と影</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>「%1」は %2 × %3 ピクセルで装飾されました。これはルックで作れる最大の画像で、長辺は最大 %4 ピクセル、かつ %5 メガピクセルまでです。</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>名称未設定のプリセット</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>装飾に使うプリセット</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>ブランドキットを編集…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>PNG のロゴを選択</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>背景の画像を選択</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane はこの画像を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>メッシュ</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>絵画</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>画像から</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>ナチュラル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>粒子</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>ハーフトーン</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>縦溝ガラス</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>砂丘</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>丘陵</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>山々</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>海</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>夕焼け</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>草原</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>霧</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>ペイント</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>調和</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>ボールド</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>バグレポート %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown をコピーしました</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>バグレポートを保存できませんでした。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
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
        <translation>ここに保存</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane は bug-report.md と番号付きの画像を含むフォルダーを書き出します。</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>バグレポートを作成…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>たった今</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>コピーしたテキストは Orvane を終了するまでしか保持されません。テキストを封印する鍵のためのキーリングが作成されていないか、ロック解除されていません。Orvane は次回の起動時にもう一度尋ねます。</translation>
    </message>
</context>
<context>
    <name>CombineLayout</name>
    <message>
        <source>Vertical</source>
        <comment>Combine layout</comment>
        <translation>縦</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>Combine layout</comment>
        <translation>横</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Combine layout</comment>
        <translation>グリッド</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>スライダー</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>オニオンスキン</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>差分</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>青</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>紫</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>白</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>（編集済み）</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>「%1」は %2 × %3 ピクセルで、エディターで開ける大きさを超えています。上限は %4 メガピクセルです。</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>エディターは「%1」を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>選択</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>番号付き吹き出し</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>黒塗り</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>カットアウト</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>スクリーンショットを撮ると、ここにランタンが灯ります</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>画面全体</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>画面を録画</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>ここではスクリーンショットツールが設定されていません · Orvane は %1 に保存されたものを吊るします</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane が吊るせるのは画像、録画、テキストファイルだけです。</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>このユーザーに Orvane をインストールしますか？</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane は自身を ~/.local/bin にコピーします。そこからならログイン時に確実に開けます。このビルドフォルダーはそのまま残ります。</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane は自身を ~/.local/bin に移動します。そこからならログイン時に確実に開けます。</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>このユーザーにインストール</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>コピーした画像</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>コピーしたテキスト（スタイル付き）</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>コピーしたリンク</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>コピーしたものも吊るしますか？</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>コピーした画像はスクリーンショットの隣に吊るされ、テキストとリンクはテキストラインで待機して、すぐにまたコピーできます。パスワード欄、パスワードマネージャー、除外したアプリは常にスキップされます。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>ログイン時に Orvane を開きますか？</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane はログイン時に開かないため、再起動するともう一度開くまでストリップが消えたままになります。</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>先にこのユーザーに Orvane をインストールしてください</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>ログイン時に確実に開けるのは ~/.local/bin からだけです。</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>%1 をコピーしました</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>The image could not be put back.</source>
        <translation>画像を元に戻せませんでした。</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>（装飾済み）</translation>
    </message>
</context>
<context>
    <name>LanternLayer</name>
    <message>
        <source>Copied</source>
        <extracomment>The confirmation under a lantern after click-to-copy.</extracomment>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Put out</source>
        <extracomment>The hover button that sends a lantern to the basket.</extracomment>
        <translation>消す</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
</context>
<context>
    <name>LanternSharing</name>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>メール…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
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
        <translation>Orvane を終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>しない</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>1 day</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 日</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NonModalAlert</name>
    <message>
        <source>OK</source>
        <extracomment>The button of an alert.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotchAnnouncement</name>
    <message>
        <source>Hung on the strip</source>
        <translation>ストリップに吊るしました</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln 個のランタン</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>ストリップを表示したまま</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>クリップボードを一時停止</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>変更なし</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>貼り付けキューを停止</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>貼り付けキュー %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 で %2 を貼り付け</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>メモリー内のみ</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>このコンピューターで暗号化</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>ストリップ上のキャプチャ</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>バスケット内</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>スヌーズ中</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>川の上</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>プライベート</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>コピーしたテキスト</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め済み</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>編集・結合した画像</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>シェルフ</translation>
    </message>
    <message>
        <source>River</source>
        <translation>川</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>データベース（画像内のテキスト、履歴）</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>サムネイルと一時コピー</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>文字認識（このコンピューター上）</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>デスクトップ検索</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>クラウドフォルダーの同期</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>共有ストリップ</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>キャプチャした場所</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>ロードマップ</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>言語モデル</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>このコンピューターに保存</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>使用容量</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>過去 30 日間の接続</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>Orvane は過去 30 日間にどこにも接続していません。</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>記録されるのは日付、目的、サーバーだけで、送信した内容は決して記録されません。文字認識と翻訳はこのコンピューター上で実行され、タイトルと質問は %1 の言語モデルに送られます。</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>記録されるのは日付、目的、サーバーだけで、送信した内容は決して記録されません。文字認識、タイトル、翻訳、質問はすべてこのコンピューター上で実行されます。</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Orvane プライバシーレポート</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>アプリケーション (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane を起動できませんでした。</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">削除 </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>クイック貼り付け：1〜%1 を押してください</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Orvane のサーバーに接続できませんでした。接続を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>Orvane のサーバーがこのコンピューターを拒否したため、ロードマップを表示できません。</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>今日送れる提案はここまでです。明日また送れます。</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>この機能への投票は締め切られました。</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>この機能はもうロードマップにありません。</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>サーバーで問題が発生しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>サーバーの応答が %1 を超えており、どのロードマップよりも大きいため読み込みませんでした。</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>ご要望どおりリリース済み</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>ベータ版</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>検討中</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>最近のリリース</translation>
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
        <translation>キャプチャが届いたとき、吊るす前に実行されます。</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>画像内のテキストが読み取られた後、届いてから数秒で実行されます。それまでキャプチャは現在のストリップに吊るされます。画像のみ。</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>画像内のテキストが読み取られた後、届いてから数秒で実行されます。画像のみ。</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>新規ルール</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>ルールを編集</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>以下のすべてに一致するとき</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>条件を追加</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>実行すること</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>アクションを追加</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>ルールを削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>ルールを追加</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>請求書、領収書</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>いずれかの語を「、」かカンマで区切って入力します。アクセント記号と大文字・小文字は区別しません。</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>テキスト内のパスワード、秘密鍵、アクセストークン。</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>削除されたストリップ</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>選択…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>アプリを開いたとき…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>ショートカット名</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>あなたのショートカット</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>ピン留めできるランタンは %1 個までです。</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>その後、バスケットに移ります。</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>ファイルはその場所に残ります。このルールのコピーとショートカットは引き続き実行されます。</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>ルールをオン</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>ここにコピー</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>空のルール</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>ルールのすべての条件に一致したキャプチャには、そのルールのアクションが適用されます。ルールは上から順に実行され、ストリップ、消灯までの時間、スヌーズについては最初に一致したものが優先されます。</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>ルールはまだありません</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>テンプレートから始めましょう：自動で消えるワンタイムコード、フォルダーにコピーされる請求書、専用ストリップに並ぶ Figma のキャプチャ。</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>ルールを追加</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n / %1 件のルール</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>最初の %1 件より後に保存された %n 件のルールは保留されました。保存されたままですが、実行されるのは最初の %1 件だけです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>ルールの読み込み時に、「%1」の語句は最初の %2 個に切り詰められました。</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>このコンピューターで文字を認識</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>画像内のテキスト、ラベル、機密情報に関するルールは、Orvane がテキストを読み取るときにだけ実行されます。</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>テキストを含む</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>種類</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>機密情報を含む</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>ストリップへ移動</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>フォルダーにコピー</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>一定時間後に消す</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>後で再点灯</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>ショートカットを実行</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>吊るさない</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>コード</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Document</source>
        <comment>Content label</comment>
        <translation>文書</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Content label</comment>
        <translation>写真</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>Rule source: the screenshot folder</comment>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>監視フォルダー</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>シェルフ</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>画像</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>動画</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1 日</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7 日</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>%1 を開いたとき</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>1 時間後</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>今晩</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>明日の朝</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>来週の月曜日</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>ワンタイムコードは 1 時間後に消える</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>請求書をフォルダーにコピー</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Figma のキャプチャは「デザイン」ストリップへ</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>テキストに %1 を含む</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>ラベルが %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>機密情報を含む</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>削除されたストリップ</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>%1 へ移動</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>%1 にコピー</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>%1 後に消す</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>再点灯：%1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>「%1」を実行</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>吊るさない</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>メインストリップ</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>一致するものはありません。</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>キャプチャが届いたときにサウンドを鳴らす</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>ピン留めしたランタンの位置</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>画面共有とスクリーンショットから Orvane を隠す</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>サイレントモード</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>ピン留めしたランタンをクラウドフォルダーで同期</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>クラウドフォルダー</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane を終了</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>ストリップ</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>画面上端をポイントしたらストリップを下ろす</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>キャプチャが届いたらストリップを少しだけ下ろす</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>新しいキャプチャを画面上部で知らせる</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>全画面のアプリの上にも表示</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>ストリップの表示／非表示のショートカットキー</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>ランタンのサイズ</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>保持するランタンの数</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>キャプチャ時のエフェクト</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>連続して撮ったキャプチャをまとめる</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>季節の灯り</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>ストリップ</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>ストリップを表示</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>ストリップを隠す</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて取り除く</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>画像内を検索…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>スクリーンショットフォルダーの代わりに Orvane でキャプチャを保管する</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>画面録画もストリップに吊るす</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>バスケットでの保持期間</translation>
    </message>
    <message>
        <source>River</source>
        <translation>川</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>元のスクリーンショット設定に戻す</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>スクロールキャプチャ…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>画面の領域を監視…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>コピーした画像を吊るす</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>コピーしたテキストの履歴を残す</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>保持する項目数</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 分間一時停止</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>記録しないアプリ</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>クリップボード履歴</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>位置情報とデバイス情報を取り除く</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>ポインターを合わせるまでキャプチャにベールをかける</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>プライベートキャプチャ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>すべてを消去</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane をバックアップの対象外にする</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>今すぐ Orvane をロック</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>監視フォルダー</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカットキー</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>ストリップの表示／非表示</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>クリップボードタブを開く</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>カーソル位置にキャプチャを貼り付け</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>キャプチャにベールをかける</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>ショートカットキーを削除</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>このコンピューターで文字を認識</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>機密情報を隠す</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>装飾と自動化</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>新しいキャプチャごとにショートカットを実行</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>デスクトップ検索でキャプチャを見つける</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>キャプチャに名前と説明を付ける</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>キャプチャに質問する</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>機密情報シールド</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>キャプチャした場所</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>監視する領域</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>ブランドキット</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>ロードマップ</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>ロードマップとアイデア</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>開発ログ</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>ストリップの表示／非表示</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>クリップボードタブを開く</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>ストリップを検索</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>スクリーンショット内の文字、コピーしたテキストとリンク。Return キーで最新の一致項目をコピーします。</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>カーソル位置にキャプチャを貼り付け</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>最新の 5 件がポインターのそばに広がります。1〜5 を押してください。</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>キャプチャにベールをかける</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>ポインターを合わせるまで、すべてのランタンをぼかします。</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>すべてを消去</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>ストリップ、バスケット、コピーしたテキストをゴミ箱へ。5 秒以内なら取り消せます。</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+クリック</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>画像内のテキストをコピー</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Shift または Ctrl+クリック</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>プレビューで開く</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>編集またはトリミング</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Shift+ドラッグ</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>装飾したコピーをドラッグ</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>画面に浮かべる</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>プライベートにする</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>画像内のテキストを検索</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>検索中に Return</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>最新の一致項目をコピー</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>リンクをダブルクリック</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>テキストカードを長押し</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>テキストを編集</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>このビルドではアップデートがまだ設定されていません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvane::AboutPane</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>スクリーンショットをランタンのように画面上部に吊るします。</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">アカウントなし、分析なし、クラッシュレポーターなし。文字認識はこのコンピューター上で実行されます。</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">ネットワークはアップデートの確認にのみ使われます</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">。クラウドフォルダーの同期は、オンにした場合、あなた自身の同期サービスを通じて行われます。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>レポートを送信…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>自動的に送信されるものはありません。レポートはメールアプリで開き、アプリとシステムのバージョン、設定の概要、最近のエラーが含まれるので、先に読んで編集できます。</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>ランタンのストリップは、これまでのスクリーンショットシェルフの流れを汲み、キャプチャしたものを画面上部に吊るします。Orvane はゼロから書かれており、それらのコード、名前、アートワークは一切使っていません。</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>アカウントなし、分析なし、クラッシュレポーターなし。文字認識はこのコンピューター上で実行されます。ネットワークはアップデートの確認にのみ使われます。クラウドフォルダーの同期は、オンにした場合、あなた自身の同期サービスを通じて行われます。</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Orvane を閉じている間、新しいスクリーンショットはデスクトップが以前保存していた方法で保存されます。</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · バスケット</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · 川</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>この画像のファイルはもうありません。</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>この画像を川へ移せませんでした。</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">同期にはクラウドフォルダーが必要です。「設定 › 一般 › クラウドフォルダー」で選んでから、もう一度同期をオンにしてください。</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>%1 で開いているページの読み取りを Orvane に許可しますか？</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane はそのブラウザーで撮った各キャプチャに、ページのアドレスとタイトルを記録します。そのページに戻ったり、ページやサイトでキャプチャを探したりできます。許可しない場合は、アプリだけが記録されます。</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>許可</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>撮影した場所に戻る</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>表としてコピー</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>CSV として保存…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>コードとしてコピー</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>CSV として保存</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>表を保存できませんでした。</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>編集した画像は「%1」として保存されましたが、ストリップ上のキャプチャと置き換えられませんでした。</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>クリップボード履歴を消去しますか？</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>コピーしたテキストがすべて Orvane から削除されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>消去</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane はそのテキストファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>新しいキャプチャとコピーしたテキストは、ディスクに空きができるのを待っています。空きができしだい保存されます。</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>キャプチャとコピーしたテキストを保存しました</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>ディスクに再び空きができました。待機していたものは保存されました。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>浮かべるのをやめる</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>画面に浮かべる</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>画像を編集…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>トリミング…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>デスクトップに保存</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>%n 枚の画像を結合…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>レポートとして書き出す…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>ストリップから取り除く</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>左側をすべて取り除く</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>右側をすべて取り除く</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>ストリップへ移動</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>メインストリップ</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>指紋で開く</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>パスワードで開く…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>画像としてコピー</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>ファイルとしてコピー</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>説明をコピー</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>隠してコピー</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>装飾…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>装飾してコピー</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>プライベートを解除</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>プライベートにする</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>テキストを保存できませんでした。</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>空のテキストは保存できません。</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>このテキストはもうクリップボード履歴にありません。</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>Orvane のロックを解除</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>プライベートキャプチャを表示</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>ここに書き出す</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane は report.md と番号付きの画像を含むフォルダーを書き出します。</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Orvane レポート </translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>画像内のテキスト</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>レポートを書き出せませんでした。</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>川…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>ストリップで再点灯</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>スクロールキャプチャ</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>「%1」は渡されませんでした。位置情報とカメラ情報を除いたコピーを作成できませんでした。</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>「%1」はもうあなたと共有されていません</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>そのキャプチャはバスケットにあります。ファイルは削除されていません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>共有ストリップにはクラウドフォルダーが必要です。「設定 › 一般 › クラウドフォルダー」で選び、同期サービスで共有して最新の状態に保ってください。</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>このストリップのメンバーから</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">コードをコピー </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>口座番号をコピー</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">コードをコピー </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>口座番号をコピー</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>振込メモをコピー</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>カレンダーに追加…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">再点灯：</translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>マップで開く</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>アクション</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>カレンダー用のイベントを準備できませんでした。</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>明日 %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>1 時間後</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">今夜 </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">今日の午後 </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">明日の朝 </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">来週の月曜日 </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>再点灯…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>開いたとき</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>ピン留めしたランタンは灯ったままです。先にピン留めを外してください。</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>このランタンはもうストリップにありません。</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">再点灯を待つランタン (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>プライベートキャプチャ</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">「</translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">」を開いたとき</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>新規ストリップ</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>たとえば「仕事」「プライベート」、またはプロジェクト名。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>ストリップの名前を変更</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>ストリップ「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>そのランタンはメインストリップに移ります。画像は削除されません。</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>ストリップを削除</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>ストリップを共有できませんでした：%1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>メールアプリケーションを開けませんでした。</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Orvane で私のストリップ「%1」に参加してください</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>下のリンクを開いて、Orvane でストリップ「%1」に参加してください:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane はこのストリップを共有できませんでした。 </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>誰か</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1（招待済み）</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>まだ誰も参加していません。</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>%1 と共有しています。</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>クラウドフォルダー内のこのストリップの一部のファイルが拒否されました。ストリップの誰も書き込んでいないか、その後変更されています。Orvane のログにそれぞれの名前が記録されています。</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>「%1」を共有しています</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>メンバーを管理…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>共有を停止…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>ストリップから退出…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>「%1」の共有を停止しますか？</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>ストリップはキャプチャとともにこのコンピューターに残ります。他の全員からは消え、そのキャプチャは各自のバスケットに移ります。</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>「%1」から退出しますか？</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>そのキャプチャはバスケットに移ります。ファイルは削除されません。</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>ストリップから退出</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane はこの共有ストリップに参加できませんでした。 </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>共有ストリップ</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>%2 が共有している「%1」に参加しますか？</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>比較</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>結合</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>%n 枚の画像を結合</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">画像を翻訳</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">テキストはすでに%1です</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">このテキストは%1に翻訳できません</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">この画像を翻訳できませんでした</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">原文を表示</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">翻訳をコピー</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">翻訳した画像を吊るす</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">翻訳先</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">自動</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">言語を読み込み中…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">%1に翻訳しました</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">元の画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>録画をトリミングできませんでした。</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane はマイクを使用できません</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">サウンドサーバーもマイクも応答しません。ボイスメモを録音するには、サウンドサーバーが動作していて、マイクが接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">今はしない</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">ボイスメモを再生できませんでした。</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">メモを録音（V を長押し）</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">再生を停止</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">メモを再生</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">メモをコピー</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">メモを削除</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>消去しました</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>消去中…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Orvane レポート %1</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <comment>Lantern pill: %1 is the one-time code</comment>
        <translation>コード %1 をコピー</translation>
    </message>
    <message>
        <source>Copy Code %1</source>
        <comment>Smart action: %1 is the one-time code</comment>
        <translation>コード %1 をコピー</translation>
    </message>
    <message>
        <source>Light Again at %1</source>
        <comment>Smart action: %1 is the date and time</comment>
        <translation>%1 に再点灯</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>再点灯を待つランタン（%1）</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>%1 を開いたとき</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane はこのストリップを共有できませんでした。%1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane はこの共有ストリップに参加できませんでした。招待リンクが不完全です。</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane はこの共有ストリップに参加できませんでした。%1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>今夜 %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>今日の午後 %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>明日の朝 %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>来週の月曜日 %1</translation>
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
        <translation>言語モデルは応答しませんでした。そのアドレスでは何も応答していません。</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>言語モデルは応答しませんでした。サーバーがエラーを報告しました。</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>言語モデルは応答しませんでした。応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>言語モデルは応答しませんでした。応答が空でした。</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>言語モデルには尋ねませんでした。これらの画像にはプライベートなテキストが含まれています。</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>回答</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>画像 %1、%2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>キャプチャを調べています…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>答えが含まれていそうな画像</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>キャプチャにはこれに答えるものがありません。</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>最も近い画像</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>キャプチャの内容について質問できます。たとえば「昨日の Wi-Fi のパスワードは？」</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>検索の最後に「?」を付けて Return を押します</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>キャプチャに質問する</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>先に文字認識をオンにしてください。回答は画像内のテキストから作られます。</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>%1 の言語モデルが最大 6 枚の画像をもとに回答し、その画像が表示されます。質問とそれらの画像のテキストがそこへ送信されます。</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>このコンピューター上の言語モデルが最大 6 枚の画像をもとに回答し、その画像を表示します。このコンピューターの外には何も送信されません。</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>答えが含まれている可能性が最も高い画像を、一致する行とともに表示します。言語モデルを設定すると、一文でも回答します。</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>場所を空けるため、ストリップで最も古い画像がバスケットに移ります。</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>ストリップに吊るし直す</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>今すぐ川へ流す</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>川へ流す</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>%1に消灯</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>残り %n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>それぞれ %n 日後に川へ流れます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>それぞれ %n 日後にゴミ箱へ移ります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln 枚の画像</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>消灯した画像</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>川を見る</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>バスケットを空にする…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>バスケットを検索</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>ストリップがいっぱいです。画像を復元すると、最も古い画像が消灯します。</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>バスケットは空です。</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>一致するものはありません。</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>バスケットを空にしますか？</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Orvane のフォルダー内の画像はゴミ箱に移り、そこからまだ取り戻せます。ほかの場所にある画像はそのまま残ります。</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>バスケットを空にする</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>ゴミ箱を経由せずに Orvane の画像を完全に削除する</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>これらの画像を完全に削除しますか？</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>ゴミ箱には入らず、元に戻すこともできません。</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>完全に削除</translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>ブランドキット</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift+ドラッグと「装飾してコピー」に使う</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>組み込み：%1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>「設定 › ツール」で選択します。</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>保持されていますが未使用です。使われるのは最初の %n 個のプリセットだけです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>新規プリセット</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n / %1 個のプリセット</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>ランタンを Shift+ドラッグするか「装飾してコピー」を選ぶと、選択したプリセットが使われます。</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>マイプリセット</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>プリセット「%1」を削除しますか？</translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>「%1」を編集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>絵画</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>装飾するときに各画像から取得します。</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>角の半径</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>ロゴの不透明度</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>ロゴのサイズ</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>あなたの名前またはサイト</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>隅</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>PNG、できれば背景が透明なもの。</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>バグレポート</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>手順</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>期待される結果</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>実際の結果</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>キャプチャ日時</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>ボイスメモ</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>バグレポート</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>何がうまくいきませんか？</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>手順</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>期待される結果</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>本来どうなるべきか（任意）</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>実際の結果</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>実際にはどうなるか（任意）</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>コンピューター、画面、アプリ、各キャプチャを撮った場所を含める</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown をコピー</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>フォルダーを保存…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>HTML を保存…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF を保存…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>手順 %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>変わった部分に印を付ける</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>説明を書いています…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>この手順で何が起きますか？</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>元のスクリーンショット設定に戻しますか？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Orvane がスクリーンショットを保管しています。スクリーンショットツールは Orvane のフォルダーに保存します。</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>スクリーンショットフォルダーの代わりに Orvane でキャプチャを保管する</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>キャプチャはすぐにストリップに現れます</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Orvane のフォルダーを使う</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>新しいスクリーンショットを毎回コピー</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>すべてのスクリーンショットは吊るされると同時にクリップボードにコピーされ、すぐに貼り付けられます。プライベートキャプチャはコピーされません。</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>画面録画もストリップに吊るす</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>スクリーンショットの保持期間</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 日</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 日</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>バスケットでの保持期間</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>バスケットを開く</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>消灯した画像</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>復元…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>元のスクリーンショット設定に戻す</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>スクリーンショットツールは、Orvane を使う前のフォルダーに再び保存するようになります。</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>現在バスケットにある画像：%Ln 枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>開始…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>すべての監視を停止</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>画面の一部をミラー表示し、テキストが現れたり変化したりすると知らせます。</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>キャプチャツール</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>スクロールキャプチャ…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>スクロールしながら長いページをキャプチャします。</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>%n 個の領域を監視中</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>画面の領域を監視…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>別の領域を監視…</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardActionsSection</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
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
        <translation>コピーした画像を吊るす</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>クリップボードにコピーしたキャプチャや、ほかのアプリケーションでコピーした画像がストリップに灯ります。</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>コピーしたテキストの履歴を残す</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>テキストと 16 進カラーをテキストライン（%1）に表示します。スタイル付きテキストはスタイルを保ちます。</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>コピーしたリンクを残す</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>各 Web アドレスをサイトとともにテキストラインに表示します。ダブルクリックで開きます。</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>このコンピューターで暗号化</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>メモリー内のみ</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>履歴の保存</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>保持する項目数</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>消去…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 分間一時停止</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>画面の共有中。</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>項目を機密として扱うパスワードマネージャーは常にスキップされます。</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>記録しないアプリ</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>15 分間一時停止</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>テキスト、リンク、色をコピーすると、ここに吊るされます</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>履歴はこのコンピューターに保存されます</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>パスワードマネージャーからの %Ln 件をスキップしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>同期にはクラウドフォルダーが必要です。「設定 › 一般 › クラウドフォルダー」で選んでから、もう一度同期をオンにしてください。</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>背景</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>PDF を書き出す…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>GIF を書き出す…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>ストリップに吊るす</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>GIF 画像 (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>仕切り</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>後</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln ピクセルが異なります</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>キャプチャした場所を記録する</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>ブラウザーで開いているページ、または前面にあるアプリのウィンドウと文書。「撮影した場所に戻る」でそこへ戻れ、検索ではページ、サイト、ファイルでキャプチャを見つけられます。</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>プライバシー設定…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>各ブラウザーで最初にキャプチャしたとき、Orvane は現在のページを読み取ってよいか尋ねます。許可しない場合はアプリだけが記録されます。ほかのアプリのウィンドウタイトルと文書は、自動貼り付けを許可した後にだけ読み取られますが、Orvane はここではそれを求めません。</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>キャプチャした場所</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane は、許可したブラウザーの現在のページだけを読み取ります。</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>まだどのブラウザーにも尋ねていません。</translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message>
        <source>Copy</source>
        <comment>Copied-text menu</comment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Open Link</source>
        <comment>Copied-text menu</comment>
        <translation>リンクを開く</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>%n 件のリンクを開く</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>浮かべるのをやめる</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>画面に浮かべる</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>履歴から削除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>履歴から %Ln 件を削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>履歴を消去…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>「ダーク」「正方形」「柔らかい影」「ブラウザー」「オーロラ」などの言葉を試してください。</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>ルックを言葉で指定…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>orvane::EditorShareButton</name>
    <message>
        <source>Share</source>
        <comment>Editor button</comment>
        <translation>共有</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>このアプリで開く…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>メール…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>メールアプリケーションを起動できませんでした。</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor share menu</comment>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>orvane::EditorView</name>
    <message>
        <source>In this look the picture is made smaller: a look makes pictures of at most %1 pixels on the longer side and %2 megapixels.</source>
        <comment>Editor footer</comment>
        <translation>このルックでは画像が縮小されます。ルックで作れる画像は長辺が最大 %1 ピクセル、かつ %2 メガピクセルまでです。</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>ここでは %1 × %2 ピクセルのコピーを編集しています。保存、コピー、共有では元の %3 × %4 ピクセルで画像を作成します。</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>装飾の表示／非表示</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>バリエーション</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>4 つのルックから選ぶ</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>比率</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>自由</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>幅</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>元の画像はそのまま残ります。保存すると、その隣に新しいファイルが作成されます。</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>共有の準備中…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>コピー中…</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating capture</source>
        <translation>浮かべたキャプチャ</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>浮かべたキャプチャ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>翻訳中…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>浮かべたメモ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>監視を停止</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — 見つかりません。戻りしだい再び監視します</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダーを追加…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>Flameshot のフォルダーや書き出し用フォルダーなど、最大 3 つまで。ランタンを取り除いても、そのフォルダー内のファイルは削除されません。</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>キャプチャが届いたときにサウンドを鳴らす</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Orvane は 1 日に 1 回、アップデートフィードに新しいバージョンが出ているか問い合わせます。あなたに関する情報は何も送信されません。</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>このビルドにはアップデートフィードが設定されていないため、まだ問い合わせません。あなたに関する情報は何も送信されません。</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>元の位置</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>ピン留めしたランタンの位置</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>ピン留めしたランタン</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>画面共有とスクリーンショットから Orvane を隠す</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>このデスクトップでは使用できません。どのプログラムも画面全体を読み取れるため、共有画面やスクリーンショットから逃れられるウィンドウはありません。画面を共有する前に、「プライバシー」で「ポインターを合わせるまでキャプチャにベールをかける」をオンにしてください。この画面をミラーリングしているディスプレイでは、自動的にベールがかかります。</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>コマンドをコピー</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>サイレントモード</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>ここでは、デスクトップの「通知を表示しない」スイッチに自動的に連動するものはありません。このボタンでコピーしたコマンドを、あなたのスクリプトやキーボードショートカットから実行すると Orvane のサイレントモードがオンになり、末尾を false false にした同じコマンドで終了します。その間、ストリップは表示されたままで、クリップボード履歴は一時停止します。</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>プレゼンテーション中</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>ピン留めしたランタンをクラウドフォルダーで同期</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Syncthing などの同期サービスで共有されるクラウドフォルダーに保存されます。既定ではオフです。</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>未選択：同期と共有ストリップはオフです。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>クラウドフォルダー</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>フォルダーのピン留めに参加</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>ほかのコンピューターのピン留め</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>ほかのコンピューターがこのフォルダーにすでに保存しているピン留めランタンに参加し、どのコンピューターも同じピン留めを保つようにします。</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>参加しました: このコンピューターは、フォルダー内のほかのコンピューターと同じピン留めランタンを保つようになりました（ほかのコンピューター: %1）。</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>参加済みです: このコンピューターは、フォルダー内のほかのコンピューターと同じピン留めランタンを保っています（ほかのコンピューター: %1）。</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>このフォルダーにピン留めランタンを保存しているほかのコンピューターはまだありません。このコンピューターの同期が済んだら、ほかのコンピューターから参加してください。</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>参加しませんでした: このコンピューターの共有ストリップはフォルダー内でこのコンピューター自身の名前を使っているため、参加すると取り残されます。先に共有を停止してください。</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>参加しませんでした: クラウドフォルダーが選ばれていないか、今はありません。</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>このフォルダーには複数の人がピン留めランタンを保存しています: あなた自身を選んでください。</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1（コンピューター: %2）</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>カード番号</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>API キーとトークン（sk-…、ghp_…）</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>パスワードと秘密鍵</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>グラデーション背景</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>単色背景</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>角丸と影</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>このコンピューターで文字を認識</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>ベトナム語と英語、バックグラウンドで実行します。検索とテキストのコピーに必要です。</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>テキストをコピーするとき、複数の行を 1 つの段落にまとめる</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>画像内のテキスト</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>隠すことを提案</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>黒帯</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>隠す方法</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>機密情報を隠す</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane は提案するだけです。「隠してコピー」を選ぶまで何も隠されません。元のファイルは変更されません。</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift+ドラッグと「装飾してコピー」に使うプリセット</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>ショートカット名</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>新しいキャプチャごとにショートカットを実行</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>装飾と自動化</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>~/.local/share/Orvane/Shortcuts にあるプログラムの名前。キャプチャを入力として実行されます。たとえば名前を変更したり、そのテキストをメモファイルに追加したりできます。</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>サーバーのアドレス</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>サーバーは応答しますか？</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>まだ確認していません。</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>言語モデル</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>llama.cpp や Ollama などの OpenAI 互換サーバー。</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>サーバーがそのモデルを識別する名前。</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane が受け付けるのは https のアドレス、またはこのコンピューター上の http のアドレスです。</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>アドレスなし：回答は画像内のテキストだけから作られます。</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>このアドレスでは何も応答しません。</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>時間内にサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>サーバーがエラー %1 を返しました。</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>何かが応答していますが、OpenAI 互換サーバーではありません。</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>サーバーは応答していますが、「%1」という名前のモデルを提供していません。</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>サーバーは応答していますが、「%1」を提供していません。提供しているのは %2 です。</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>サーバーは応答しており、「%1」を提供しています。</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>サーバーは応答しています。</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>サーバーは応答しています。提供しているのは %1 です。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>このビルドではサーバーを確認できません。</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>コンピューターと同じ</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>まだ翻訳されていません。Orvane は英語で表示されます。</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane を次に開いたときに切り替わります。</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>言語を切り替えるために Orvane を再起動しますか？</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane はいったん終了し、すぐにまた開きます。ストリップとピン留めはそのまま残ります。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>指紋で Orvane をロック</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>パスワードで Orvane をロック</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>画面のロック時、コンピューターのスリープ時、スクリーンセーバーの開始時、そして Orvane を開いたときにロックします。ロック中は、すべてのキャプチャとコピーしたテキストにベールがかかります。</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>このコンピューターにはログインパスワードがないため、ロックを解除する手段がありません。</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>コンピューターが次の時間アイドル状態になってもロック</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane のロックを解除…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane はロックされています</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>今すぐ Orvane をロック</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>設定した言語モデルを使います。タイトルは書き出したファイルの名前になり、検索は「昨日」や「先週」を理解します。</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>画像内のテキストの最初の行から作ります。言語モデルを設定すると、キャプチャに一文の説明も付きます。</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>キャプチャに名前と説明を付ける</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>デスクトップ検索でキャプチャを見つける</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>画像内のテキスト、タイトル、アプリを、このコンピューター上のインデックスに登録します。オフにすると削除されます。</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>アプリごとに適したコピーをドラッグ</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>チャットやメールには、メタデータのない小さなファイルを、AI アシスタント向けのサイズで渡します。ファイルマネージャーとデザインアプリには元のファイルを渡します。</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>このコンピューター上</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>Magnifier</source>
        <translation>拡大鏡</translation>
    </message>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>%1+クリックで 2 つ目の色を選んで比較</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>コントラスト %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>テキスト：AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>大きなテキスト：AA %1  AAA %2</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>スクリーンショットを Orvane 専用のフォルダーに保管しますか？</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>キャプチャは撮った瞬間にストリップに現れ、スクリーンショットフォルダーにファイルがたまることもありません。残したいものは、フォルダーにドラッグするだけです。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>フォルダーにファイルが 1 つ増えるだけ</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Orvane を使うと</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>画面のすぐ上部に吊るされます</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane はスクリーンショットツールの保存先を変更します。これをオフにするかアプリを終了すると、元のフォルダーに戻ります。</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>Orvane はそのテキストファイルを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>%1には認証が必要です</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>認証</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>貼り付けキューに入れられるのは最大 %n 項目です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>順番に貼り付け</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>貼り付けキューに追加</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>%1 を貼り付けキューに追加</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>貼り付けキューを停止（%1 / %2）</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>位置情報とデバイス情報を取り除く</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>コピー、共有、ほかのアプリへのドラッグでは、GPS、カメラの機種、シリアル番号が取り除かれます。ファイルマネージャー、デスクトップ、ゴミ箱には元のファイルが渡されます。</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>レポートをコピー</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>パスワード、鍵、カード番号を含むキャプチャをプライベートにする</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>このコンピューター上の文字認識で検出します。プライベートキャプチャはベールがかかったままで、パスワードか指紋でしか開けず、デスクトップ検索、クラウドフォルダー、アシスタントには決して渡りません。</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>これらのアプリで撮ったキャプチャをプライベートにする</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>ストリップ上で L を押すか、メニューの「プライベートにする」で、どのキャプチャもプライベートにできます。</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>プライベートキャプチャ</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>%n 件の機密情報を隠して貼り付けました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>%n 件の機密情報を隠してコピーしました</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>貼り付けました</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>コピーしました · %1 で貼り付け</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>期限切れのキャプチャを川へ流す</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>バスケットから出た画像はゴミ箱に入らず、Orvane の Archive フォルダーに保存され、引き続き検索できます。</translation>
    </message>
    <message>
        <source>River</source>
        <translation>川</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 か月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>川での保持期間</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>それより古いキャプチャはゴミ箱に移ります。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>川を見る</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>現在川にあるもの：…</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>現在川にあるもの：%Ln 件のキャプチャ · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln 枚の画像</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>それぞれ 1 年後にゴミ箱へ移ります</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>それぞれ 3 か月後にゴミ箱へ移ります</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>無期限に保持</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>それぞれ %n 日後にゴミ箱へ移ります</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>River</source>
        <translation>川</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>川を検索するか、質問しますか？</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>バスケットから出た画像はゴミ箱に移ります。ここに残すには川をオンにしてください。</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>川は静かです</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>バスケットから出た画像は、ゴミ箱ではなくここへ流れてきます。検索したり、ドラッグで取り出したり、ストリップで再点灯したりできます。</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>一致するものはありません。</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>川</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>投票済み</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>投票を取り消す</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>この機能に投票</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>%1 でリリース済み</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>%1 で予定</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>要望多数</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>やや関心あり</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>関心度：%1 / 3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>ロードマップサービスが設定されていません。アドレスは %1 の [General] の下に roadmapServer=https://… という行で記入します（http はこのコンピューター上の場合のみ）。Orvane を次に開くとロードマップが表示されます。</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>ロードマップのアドレス %1 は拒否されました。このコンピューターの識別鍵を送れるのは https か、このコンピューター上の http だけです。これは %2 で設定されています。</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>ロードマップには、このコンピューターの識別鍵を保管するキーリングが必要ですが、ここでは応答するキーリングがありません。</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>キーリングがこのコンピューターの識別鍵を渡すのを待っています…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>キーリングからこのコンピューターの識別鍵が得られなかったため、ロードマップを表示できません。確認画面が閉じられたか応答がなかったか、キーリングがロックされたままでした。</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>受付済み</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>ロードマップに掲載：%1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>ロードマップに掲載</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>現時点では予定なし</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>Orvane がもっと便利になるには何が必要ですか？</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>機能、変更、使っていて邪魔に感じること…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>アプリとシステムのバージョンを含める</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>ありがとうございます！ 提案を送信しました。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>今日送れる残りの提案：%1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>あなたの提案</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>まだ何も提案していません。</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>ロードマップ</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>開発ログ</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Orvane に次にしてほしいことに投票してください。投票は、このコンピューターの識別鍵そのものではなく、それを変換した形とともに保存されます。</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>ロードマップにはまだ何もありません。</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>まだ投稿はありません。</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane はこのアプリの保存先を判別できません。</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>保存先フォルダーを選択…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>監視中</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>このコンピューター上のスクリーンショットアプリ</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>スクロールキャプチャ</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>スクロールしながらキャプチャ中… %1 で完了、%2 でキャンセル</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>ページをスクロールしてください… %1 で完了、%2 でキャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n フレーム · %1 px · %2 で完了、%3 でキャンセル</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>各ステップが前のステップと重なるように、少しゆっくりスクロールしてください</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>スクロールしても領域内で何も動きませんでした</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>スクロールキャプチャのプレビュー</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane は画面のこの部分を読み取れなかったため、スクロールキャプチャを終了しました。</translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>閉じる</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n 件のメールアドレスが見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n 件の機密情報が見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n 件のメールアドレスを隠しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n 件の機密情報を隠しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Orvane の設定</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>結果なし</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>チャットや AI に共有するときに機密情報を隠す</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>ドラッグやクイック貼り付けでチャット、メール、AI アシスタントに送るコピーでは、パスワード、秘密鍵、API キー、トークンが隠されます。</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>機密情報シールド</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>ドラッグ中に %1 を押し続けると元のファイルを送ります。ファイルマネージャー、デスクトップ、デザインアプリには常に元のファイルが渡され、メールアドレスと電話番号は隠されません。</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>ショートカットキーを削除</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>ショートカットキーを入力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>ショートカットキーを変更</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>Esc でキャンセル、Delete でショートカットキーを削除します。ショートカットキーはアクセス許可なしでどこでも使えます。</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>代わりに貼り付ける</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>選択後に %1 を送ります。X サーバーに XTest 拡張がない場合、キャプチャはコピーされるだけです。</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>ストリップ上</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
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
        <translation>メタデータなし</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>%n 件の機密情報を隠す</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · 位置情報・デバイス情報なし</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · 元のファイル</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>今すぐ点灯</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message>
        <source>Strip</source>
        <translation>ストリップ</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>ストリップを隠す</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>ストリップを表示</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>ストリップを検索…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて取り除く</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>バスケット…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>ストリップの動作</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>ストリップを下ろすタイミング</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>画面上端をポイントしたとき</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>キャプチャが届いたとき</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>全画面のアプリの上でも</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>画面上端から下にスワイプしたとき</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>ストリップに残す数</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>ランタンのサイズ</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>メインストリップ</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>新規ストリップ…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>ストリップを管理…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>ストリップ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカットキー</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>ショートカットキーを削除</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>ポイントで拡大</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>アプリにドラッグしたら取り外す</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>スクリーンショットを保管</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>キャプチャはすぐに現れ、スクリーンショットフォルダーではなく Orvane 専用のフォルダーに保存されます</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>キャプチャフォルダーを開く</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダーを追加…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>ほかのフォルダーも監視</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>新しいスクリーンショットを毎回コピー</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>スクロールキャプチャ…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>「%1」の監視を停止</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>コピーしたものを吊るす</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>クリップボード履歴</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>キャプチャにベールをかける</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane のロックを解除…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>今すぐ Orvane をロック</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>すべてを消去</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>ロードマップとアイデア…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>問題を報告…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Orvane について</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>ストリップ上の画像：%Ln 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>ストリップは空です</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane を終了</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>検索…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>現在ストリップにあるもの</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>画像内を検索…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>画像内を検索…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>バスケットを含める</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>プレーンテキスト</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>画像とコピーしたテキストを検索</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>画像内のテキストを検索</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln 件一致</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択済み</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>デスクトップの設定でアニメーションをオフにしている場合、キャプチャはフックの位置にそのまま現れ、揺れることはありません。省電力プロファイルがオンの間は、触れない限りストリップは静止したままです。</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>画面上端をポイントしたらストリップを下ろす</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>キャプチャが届いたらストリップを少しだけ下ろす</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>新しいキャプチャを画面上部で知らせる</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>ストリップを下ろす代わりに、キャプチャが画面上部へ飛んでいき、そこで一瞬表示されます。</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>全画面のアプリの上にも表示</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>画面上端から下にスワイプしてストリップを下ろす</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>ポインターを画面上端に置いてタッチパッドを 2 本指で操作します。上にスワイプすると上がります。</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>ランタンをアプリにドラッグしたらストリップから取り外す</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>バスケットで待機します。%1 で吊るし直せます。ピン留めしたランタンは残ります。</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>ストリップの表示／非表示のショートカットキー</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>ストリップの表示</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>ランタンのサイズ</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>保持するランタンの数</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln 枚の画像</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>キャプチャ時のエフェクト</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>上へ飛ぶ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>キャプチャが届いたときにサウンドを鳴らす</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>ポイントで拡大</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>ランタンやテキストカードにポインターを置くと、画面中央に大きく表示されます。</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>連続して撮ったキャプチャをまとめる</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>同じアプリから 90 秒未満の間隔で撮ったキャプチャは 1 つにまとめて吊るされます。ポイントすると広がります。</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>季節の灯り</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>テト（旧正月）にはより暖かい赤、中秋には月の黄色</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>新規ストリップ…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>ストリップを削除…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>共有…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>ストリップを共有…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>「%1」を共有</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>この招待を Orvane で開いた人はストリップに参加し、吊るされているものを見られます。クラウドフォルダーはストリップを封印して保存するため、読めるのはリンクを持つ人だけです。招待する人にだけ送ってください。</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>「メールで招待…」はリンクをコピーし、リンクを含まない新しいメールを開きます。リンクはメールに貼り付けてください。このコンピューターのほかのアカウントがコマンドラインを読めるため、リンクがメールプログラムに渡されることはありません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>メールで招待…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>招待リンクをコピー</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>ストリップを共有できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1、%Ln 枚の画像</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>新規ストリップ…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>割り当てたアプリで撮ったキャプチャは、そのストリップに入ります。%1 で切り替えます。</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>ストリップ</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>メインストリップ</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1、%Ln 枚の画像</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>表示中</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>ストリップを削除…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>削除されたストリップのランタンはここに移ります。</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>割り当てられたアプリはありません</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>画像から</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>グラデーション %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>メッシュ</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>メインカラー</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>終了カラー</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>アクセントカラー</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>方向</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>別の配置で風景を描く</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>SNS</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>配置</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>サイズが画像より横長または縦長のとき。</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>余白をそろえる</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>余分な空白を切り取り、向かい合う辺をそろえます。</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>内側の余白</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>余白</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>角の半径</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>影</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>柔らかさ</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>光の方向</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>細い枠線</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>Studio frame</comment>
        <translation>テクスチャ</translation>
    </message>
</context>
<context>
    <name>orvane::StudioLooksRow</name>
    <message>
        <source>Default</source>
        <comment>Studio look</comment>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>ルック</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>保存できるルックは 6 つまでです。先にエディターか「設定 › ツール」でどれかを削除してください。</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>マイルック</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>画像を選択…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>シーンを言葉で描写</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>日の出のグランドキャニオン</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>作成</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground はこのシーンを描けませんでした。別の言葉で試してください。</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>Image Playground がこのコンピューター上で描きました。何もアップロードされません。</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>シーン %1</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>キャンバス</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>絵画</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>画像</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Shift+ドラッグに使う</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>ランタンを Shift+ドラッグするか「装飾してコピー」を選ぶと、ここで設定したルックが使われます。</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>画像を翻訳</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>テキストはすでに%1です</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>このテキストは%1に翻訳できません</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>この画像を翻訳できませんでした</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>原文を表示</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>翻訳をコピー</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>翻訳した画像を吊るす</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>言語を読み込み中…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>%1に翻訳しました</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>元の画像を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>画像の翻訳先</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>ストリップ上で T を押すか、浮かべたランタンで「翻訳」を選びます。「自動」は Orvane の言語を使い、テキストがすでにその言語の場合は英語にします。Apertium がこのコンピューター上で翻訳します。</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>トリミング範囲</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>「%1」をトリミング</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>（トリミング済み）</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>この録画は再生できないため、トリミングできません。</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>この録画は再生できないため、トリミングできません：%1</translation>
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
        <translation>このビルドではこれらの設定を使用できません。</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>さらに展開</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>さらに展開</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>バリエーション</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>ポイントでプレビュー · クリックで適用 · 「さらに展開」で近いものを探す</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>ショートカットキー %1、または Orvane アイコンのメニューの「キャプチャにベールをかける」。</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>ポインターを合わせるまでキャプチャにベールをかける</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>すべてのランタンとコピーしたテキストがぼかして表示されます。ポインターを置くとそれが見え、ほかはベールがかかったままです。</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>画面の共有中やミラーリング中にベールをかける</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>このデスクトップでは、通話で画面が共有されていることや録画が行われていることを検知できないため、自動でベールがかかるのはこの画面をミラーリングしているディスプレイだけです。</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>ベール</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane はマイクを使用できません</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>サウンドサーバーもマイクも応答しません。ボイスメモを録音するには、サウンドサーバーが動作していて、マイクが接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>ボイスメモを再生できませんでした。</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>メモを録音（V を長押し）</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>再生を停止</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>メモを再生</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>メモをコピー</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>メモを削除</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>画面の領域を監視…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>%n 個の領域を監視中</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>別の領域を監視…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>すべての監視を停止</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane が同時に監視できる領域は %n 個までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>先に監視中の領域を 1 つ閉じてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane はこの領域を監視できませんでした。その画面を読み取れませんでした。画面がまだ接続されているか確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>監視中 · 省電力モードでは 2 秒ごとに 1 フレーム</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>監視中 · 毎秒 %n フレーム · Esc で停止</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>「%1」が現れました</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>監視中の領域が変化しました</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 で</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">監視中の領域</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>監視中の領域 %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>監視中の画面領域</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>停止しました：画面を読み取れなくなりました。閉じてからもう一度監視してください。</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Orvane アイコンのメニューの「画面の領域を監視…」は、画面の一部をミラー表示し、テキストが現れたり変化したりすると知らせます。省電力モードでは 2 秒ごとに 1 フレームを読み取ります。</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>監視する領域</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>このテキストが現れたら通知…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>領域が変化したら通知</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>通知時にキャプチャ</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>今すぐ消去</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>ストリップ、バスケット、スヌーズ中のキャプチャをゴミ箱に送り、コピーしたテキストを消去します。ピン留めしたキャプチャと川は残ります。%1 でどこからでも実行でき、5 秒以内なら取り消せます。</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>すべてを消去</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>プライベートキャプチャをゴミ箱に移すまでの期間</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>キャプチャがプライベートになった時点から数えます。ピン留めしたものは残ります。</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane をバックアップの対象外にする</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>キャプチャ、ピン留め、川、データベースはバックアップされません。システムのスクリーンショットフォルダーには影響しません。</translation>
    </message>
</context>
</TS>
