<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message>
        <source>Copy code</source>
        <comment>Lantern pill: copy the barcode value</comment>
        <translation>코드 복사</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill: open the QR code&apos;s link</comment>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>이메일 쓰기</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>전화 걸기</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>가려서 복사</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>이미지를 바탕 화면에 저장할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>랜턴은 %n개까지 고정할 수 있습니다. 먼저 하나를 고정 해제하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>시스템이 파일을 휴지통으로 옮기지 않았습니다.</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>HUD under a lantern after click-to-copy</comment>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>ApplicationRow</name>
    <message>
        <source>Not installed here</source>
        <translation>여기에 설치되지 않음</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>바구니 · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>그라데이션 배경</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>단색 배경</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>둥근 모서리와 그림자</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1”을(를) %2 × %3 픽셀로 꾸몄습니다. 모양으로 만들 수 있는 가장 큰 그림은 긴 쪽 최대 %4픽셀, %5메가픽셀입니다.</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>제목 없는 프리셋</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>다음으로 꾸미기</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>브랜드 키트 편집…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG 그림</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>PNG 로고 선택</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>배경 그림 선택</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane이 이 그림을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>메시</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>회화</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>이미지에서</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>원래 비율</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>그레인</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>망점</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>골유리</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>사구</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>언덕</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>산</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>바다</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>노을</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>초원</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>안개</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>채색</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>어울리게</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>강렬하게</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>종이</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>버그 보고서 %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown 복사됨</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>버그 보고서를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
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
        <translation>여기에 저장</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane이 bug-report.md와 번호가 매겨진 이미지가 담긴 폴더를 만듭니다.</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>버그 보고서 만들기…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>방금</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>복사한 텍스트는 Orvane을 끝낼 때까지만 보관됩니다. 텍스트를 봉인하는 키에 쓸 키링이 만들어지지 않았거나 잠금 해제되지 않았습니다. Orvane이 다음에 시작할 때 다시 묻습니다.</translation>
    </message>
</context>
<context>
    <name>CombineLayout</name>
    <message>
        <source>Vertical</source>
        <comment>Combine layout</comment>
        <translation>세로</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>Combine layout</comment>
        <translation>가로</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Combine layout</comment>
        <translation>격자</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>슬라이더</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>어니언 스킨</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>차이</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>보라</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>검정</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>흰색</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>(편집됨)</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>“%1”은(는) %2 × %3 픽셀로, 편집기가 열 수 있는 크기(최대 %4메가픽셀)보다 큽니다.</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>편집기가 “%1”을(를) 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>선택</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>펜</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>타원</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>번호 설명선</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>흐리게</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>검게 가리기</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>잘라 내고 잇기</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>스크린샷을 찍으면 여기에 랜턴이 켜집니다</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>여기에는 스크린샷 도구가 설정되어 있지 않습니다 · Orvane은 %1에 저장된 것을 겁니다</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane은 이미지, 녹화, 텍스트 파일만 걸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>이 사용자용으로 Orvane을 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane이 자신을 ~/.local/bin에 복사합니다. 이곳에서는 로그인할 때 열기가 안정적으로 동작합니다. 이 빌드 폴더는 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane이 자신을 ~/.local/bin으로 옮깁니다. 이곳에서는 로그인할 때 열기가 안정적으로 동작합니다.</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>이 사용자용으로 설치</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>복사한 이미지</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>복사한 텍스트(서식 포함)</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>복사한 링크</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>로그인할 때 열기</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>복사한 것도 걸까요?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>복사한 이미지는 스크린샷 옆에 걸리고, 텍스트와 링크는 텍스트 줄에서 다시 복사할 수 있게 기다립니다. 암호 입력란, 암호 관리자, 제외한 앱은 항상 건너뜁니다.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>로그인할 때 Orvane을 열까요?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane은 로그인할 때 열리지 않으므로, 다시 시작한 뒤에는 다시 열 때까지 스트립이 사라집니다.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>로그인할 때 열기</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>먼저 이 사용자용으로 Orvane을 설치하십시오</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>로그인할 때 열기는 ~/.local/bin에서만 안정적으로 동작합니다.</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>%1 복사됨</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>The image could not be put back.</source>
        <translation>이미지를 되돌려 놓을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(꾸밈)</translation>
    </message>
</context>
<context>
    <name>LanternLayer</name>
    <message>
        <source>Copied</source>
        <extracomment>The confirmation under a lantern after click-to-copy.</extracomment>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Put out</source>
        <extracomment>The hover button that sends a lantern to the basket.</extracomment>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
</context>
<context>
    <name>LanternSharing</name>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>이메일…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>LanternSize</name>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Quit Orvane</source>
        <extracomment>The menu item that quits the app.</extracomment>
        <translation>Orvane 끝내기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message>
        <source>Never</source>
        <extracomment>A settings choice meaning no time limit</extracomment>
        <translation>안 함</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>Settings choice</extracomment>
        <translation>1시간</translation>
    </message>
    <message>
        <source>1 day</source>
        <extracomment>Settings choice</extracomment>
        <translation>1일</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NonModalAlert</name>
    <message>
        <source>OK</source>
        <extracomment>The button of an alert.</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>NotchAnnouncement</name>
    <message>
        <source>Hung on the strip</source>
        <translation>스트립에 걸림</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>랜턴 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>스트립 계속 표시</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>클립보드 일시 중지</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>변경 없음</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>붙여넣기 대기열 중지</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>붙여넣기 대기열 %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 키로 %2 붙여넣기</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>메모리에만</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>이 컴퓨터에 암호화됨</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>스트립의 캡처</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>바구니에</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>미룸</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>강 위에</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>복사한 텍스트</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>편집본과 합친 이미지</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>선반</translation>
    </message>
    <message>
        <source>River</source>
        <translation>강</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>음성 메모</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>데이터베이스(이미지 속 텍스트, 기록)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>미리 보기 이미지와 임시 사본</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>텍스트 인식(이 컴퓨터에서)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>데스크톱 검색</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>클라우드 폴더 동기화</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>공유한 스트립</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>캡처한 장소</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>로드맵</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>언어 모델</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>이 컴퓨터에 보관됨</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>사용한 공간</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>최근 30일 동안의 연결</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>Orvane은 최근 30일 동안 아무 연결도 하지 않았습니다.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>날짜, 목적, 서버만 기록하며 보낸 내용은 절대 기록하지 않습니다. 텍스트 인식과 번역은 이 컴퓨터에서 실행되고, 제목과 질문은 %1의 언어 모델로 보냅니다.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>날짜, 목적, 서버만 기록하며 보낸 내용은 절대 기록하지 않습니다. 텍스트 인식, 제목, 번역, 질문은 모두 이 컴퓨터에서 실행됩니다.</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Orvane 개인 정보 보고서</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>A line of the report: what, then its value</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>프로그램 (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">제거 </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>빠른 붙여넣기: 1부터 %1까지 누르십시오</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Orvane 서버에 연결할 수 없습니다. 연결을 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>Orvane 서버가 이 컴퓨터를 거부하여 로드맵을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>오늘 보낼 수 있는 제안은 여기까지입니다. 내일 더 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>이 기능에 대한 투표가 마감되었습니다.</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>이 기능은 더 이상 로드맵에 없습니다.</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>서버에 문제가 생겼습니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>서버의 응답이 %1보다 커서(어떤 로드맵보다도 큼) 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>요청하신 대로 출시됨</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>계획됨</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>검토 중</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>최근 출시됨</translation>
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
        <translation>캡처가 도착하면 걸리기 전에 실행됩니다.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>이미지 속 텍스트를 읽은 뒤, 도착하고 몇 초 후에 실행됩니다. 그때까지 캡처는 현재 스트립에 걸려 있습니다. 이미지에만 해당합니다.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>이미지 속 텍스트를 읽은 뒤, 도착하고 몇 초 후에 실행됩니다. 이미지에만 해당합니다.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>새 규칙</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>규칙 편집</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>다음 조건이 모두 맞으면</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>조건 추가</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>실행할 동작</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>동작 추가</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>규칙 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>규칙 추가</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>저장</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>앱 추가…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>청구서, 영수증</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>쉼표로 구분하며 하나라도 맞으면 됩니다. 악센트와 대소문자는 구분하지 않습니다.</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>텍스트에 암호, 개인 키 또는 액세스 토큰이 있음.</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>삭제된 스트립</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>선택…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>앱을 열 때…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>단축어 이름</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>내 단축어</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>고정된 랜턴은 최대 %1개입니다.</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>그런 다음 바구니로 갑니다.</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>파일은 그 자리에 그대로 있습니다. 이 규칙의 복사와 단축어는 그래도 실행됩니다.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>규칙 켬</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>여기에 복사</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>디자인</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>빈 규칙</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>템플릿</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>규칙의 모든 조건에 맞는 캡처에 그 규칙의 동작이 적용됩니다. 규칙은 위에서부터 실행되며, 스트립, 끄는 시간, 미루기는 처음 맞는 규칙을 따릅니다.</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>아직 규칙이 없습니다</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>템플릿으로 시작해 보십시오. 저절로 꺼지는 OTP 코드, 폴더로 복사되는 청구서, 전용 스트립에 걸리는 Figma 캡처가 있습니다.</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>규칙 추가</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>규칙 %n/%1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>처음 %1개 다음의 저장된 규칙 %n개를 제쳐 두었습니다. 저장된 채로 남지만 처음 %1개만 실행됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>규칙을 읽을 때 “%1”의 단어를 처음 %2개로 줄였습니다.</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>이 컴퓨터에서 텍스트 인식</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>이미지의 텍스트, 레이블, 비밀 정보에 대한 규칙은 Orvane이 텍스트를 읽을 때만 실행됩니다.</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>앱</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>텍스트 포함</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>출처</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>종류</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>비밀 정보 있음</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>스트립으로 옮기기</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>고정</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>폴더로 복사</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>일정 시간 후 끄기</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>나중에 다시 켜기</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>단축어 실행</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>걸지 않기</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>코드</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>차트</translation>
    </message>
    <message>
        <source>Document</source>
        <comment>Content label</comment>
        <translation>문서</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Content label</comment>
        <translation>사진</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>Rule source: the screenshot folder</comment>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>감시하는 폴더</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>선반</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>동영상</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>파일</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1시간</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1일</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7일</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>%1을(를) 열 때</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>1시간 후</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>오늘 저녁</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>내일 아침</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>다음 주 월요일</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>OTP 코드는 1시간 후 꺼짐</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>청구서는 폴더로 복사</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Figma 캡처는 디자인 스트립으로</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>텍스트에 %1 있음</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>레이블 %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>비밀 정보 있음</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>삭제된 스트립</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>%1(으)로 옮기기</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>%1(으)로 복사</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>%1 후 끄기</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>다시 켜기: %1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>“%1” 실행</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>고정</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>걸지 않기</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>기본 스트립</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>일치하는 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>로그인할 때 열기</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>캡처가 도착하면 소리 내기</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>고정된 랜턴 위치</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>화면 공유와 스크린샷에서 Orvane 숨기기</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>조용한 모드</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>클라우드 폴더로 고정된 랜턴 동기화</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>클라우드 폴더</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane 끝내기</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>스트립</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>화면 상단을 가리키면 스트립 내리기</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>캡처가 도착하면 잠깐 스트립 내리기</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>노치에서 새 캡처 알리기</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>전체 화면 앱 위에도 표시</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>스트립 표시/숨기기 단축키</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>랜턴 크기</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>보관할 랜턴 수</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>캡처할 때 효과</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>연속으로 찍은 캡처 묶기</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>계절 조명</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>스트립</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>스트립 표시</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>스트립 숨기기</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>되돌려 놓기</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>이미지에서 검색…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>스크린샷 폴더 대신 Orvane이 캡처 보관</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>화면 녹화도 스트립에 걸기</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>바구니에 보관</translation>
    </message>
    <message>
        <source>River</source>
        <translation>강</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>원래 스크린샷 설정으로 되돌리기</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>스크롤 캡처…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>화면 영역 감시…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>복사한 이미지 걸기</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>복사한 텍스트 기록 유지</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>보관할 항목 수</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15분 동안 일시 중지</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>기록하지 않을 앱</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>클립보드 기록</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인 정보</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>위치와 기기 정보 제거</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>가리킬 때까지 캡처 가리기</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>비공개 캡처</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane을 백업에서 제외</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>지금 Orvane 잠그기</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>감시하는 폴더</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>스트립 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>클립보드 탭 열기</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>커서 위치에 캡처 붙여넣기</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>캡처 가리기</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>단축키 제거</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>이 컴퓨터에서 텍스트 인식</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>민감한 정보 숨기기</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>꾸미기와 자동화</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>새 캡처마다 단축어 실행</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>데스크톱 검색에서 캡처 찾기</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>캡처에 이름과 설명 붙이기</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>캡처에게 묻기</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>비밀 정보 보호막</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>캡처한 장소</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>감시하는 영역</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>브랜드 키트</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>로드맵</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>로드맵과 아이디어</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>개발 일지</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>투표</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 말</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>스트립 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>클립보드 탭 열기</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>스트립 검색</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>스크린샷, 복사한 텍스트, 링크 속 단어. Enter 키를 누르면 가장 최근에 일치하는 항목을 복사합니다.</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>커서 위치에 캡처 붙여넣기</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>가장 최근 다섯 개가 포인터 옆에 펼쳐지면 1부터 5까지 누르십시오.</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>캡처 가리기</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>포인터를 올려 둘 때까지 모든 랜턴을 흐리게 합니다.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>스트립, 바구니, 복사한 텍스트를 휴지통으로 보냅니다. 5초 안에 실행 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+클릭</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>이미지 속 텍스트 복사</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Shift 또는 Ctrl+클릭</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>여러 개 선택</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>두 번 클릭</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>미리 보기에서 열기</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>편집 또는 다듬기</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Shift+끌기</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>꾸민 사본 끌어 놓기</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>화면에 띄우기</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>비공개로 표시</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>이미지 속 텍스트 검색</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>검색 중 Enter</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>가장 최근에 일치하는 항목 복사</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>링크 두 번 클릭</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>텍스트 카드 길게 누르기</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>텍스트 편집</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>이 빌드에는 아직 업데이트가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>orvane::AboutPane</name>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>화면 상단에 랜턴처럼 걸리는 스크린샷.</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">계정도, 분석도, 충돌 보고도 없습니다. 텍스트 인식은 이 컴퓨터에서 실행됩니다.</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">네트워크는 업데이트를 확인할 때만 사용합니다</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">. 클라우드 폴더 동기화는 켜 두었을 때 사용자의 동기화 서비스를 거칩니다.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인 정보</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>보고서 보내기…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>자동으로 보내는 것은 없습니다. 보고서는 앱과 시스템 버전, 설정 요약, 최근 오류가 담긴 채 메일 앱에서 열리므로 먼저 읽고 고칠 수 있습니다.</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>랜턴 스트립은 앞서 나온 스크린샷 선반들의 뒤를 이어, 캡처한 것을 화면 상단에 걸어 둡니다. Orvane은 처음부터 새로 작성되었으며 그들의 코드, 이름, 그림을 전혀 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>계정도, 분석도, 충돌 보고도 없습니다. 텍스트 인식은 이 컴퓨터에서 실행됩니다. 네트워크는 업데이트를 확인할 때만 사용합니다. 클라우드 폴더 동기화는 켜 두었을 때 사용자의 동기화 서비스를 거칩니다.</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Orvane이 닫혀 있는 동안에는 새 스크린샷이 데스크톱이 예전에 저장하던 방식대로 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · 바구니</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · 강</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>이 이미지의 파일이 없어졌습니다.</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>이 이미지를 강으로 옮길 수 없습니다.</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">동기화하려면 클라우드 폴더가 필요합니다. 설정 › 일반 › 클라우드 폴더에서 폴더를 고른 다음 동기화를 다시 켜십시오.</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>Orvane이 %1에 열린 페이지를 읽도록 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane은 페이지에서 찍은 캡처마다 그 페이지의 주소와 제목을 함께 보관하므로, 나중에 그 페이지로 돌아가거나 페이지나 사이트로 캡처를 찾을 수 있습니다. 허용하지 않으면 앱만 보관합니다.</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>허용</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>허용 안 함</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>찍은 곳으로 돌아가기</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>표로 복사</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>CSV로 저장…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>코드로 복사</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>CSV로 저장</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>표를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>편집한 이미지를 “%1”(으)로 저장했지만 스트립에서 캡처를 대신할 수 없습니다.</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>클립보드 기록을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>복사한 텍스트가 모두 Orvane에서 제거됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane이 그 텍스트 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>새 캡처와 복사한 텍스트는 디스크에 공간이 생길 때까지 기다립니다. 공간이 다시 생기는 즉시 보관됩니다.</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>캡처와 복사한 텍스트를 보관했습니다</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>디스크에 다시 공간이 생겨 기다리던 항목을 보관했습니다.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>띄우기 중지</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>화면에 띄우기</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>이미지 편집…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>다듬기…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>바탕 화면에 저장</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>이미지 %n개 합치기…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>보고서로 내보내기…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>스트립에서 제거</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>왼쪽에 있는 것 모두 제거</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>오른쪽에 있는 것 모두 제거</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>스트립으로 옮기기</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>기본 스트립</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>지문으로 열기</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>암호로 열기…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>이미지로 복사</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>파일로 복사</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>설명 복사</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>가려서 복사</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>꾸미기…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>꾸며서 복사</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>비공개 표시 해제</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>비공개로 표시</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>“%1” 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>텍스트를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>빈 텍스트는 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>이 텍스트는 더 이상 클립보드 기록에 없습니다.</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>Orvane 잠금 해제</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>비공개 캡처 보기</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>여기로 내보내기</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane이 report.md와 번호가 매겨진 이미지가 담긴 폴더를 만듭니다.</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Orvane 보고서 </translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>음성 메모</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>이미지 속 텍스트</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>보고서를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>강…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>스트립에서 다시 켜기</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>복사</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>스크롤 캡처</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>“%1”을(를) 내보내지 않았습니다. 위치와 카메라 정보를 뺀 사본을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1”은(는) 더 이상 사용자와 공유되지 않습니다</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>그 캡처는 바구니에 있습니다. 삭제된 파일은 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>공유 스트립에는 클라우드 폴더가 필요합니다. 설정 › 일반 › 클라우드 폴더에서 폴더를 고르고, 동기화 서비스가 그 폴더를 공유하게 하여 스트립을 맞춰 두십시오.</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>이 스트립의 누군가가 보냄</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>%1 님이 보냄</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">코드 복사 </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>계좌 번호 복사</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">코드 복사 </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>계좌 번호 복사</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>송금 메모 복사</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>캘린더에 추가…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">다시 켤 시간: </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>지도에서 열기</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>동작</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>캘린더에 넣을 일정을 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>오늘 %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>내일 %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>1시간 후</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">오늘 밤, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">오늘 오후, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">내일 아침, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">다음 주 월요일, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>다시 켜기…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>앱을 열 때</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>고정된 랜턴은 계속 켜져 있습니다. 먼저 고정 해제하십시오.</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>이 랜턴은 더 이상 스트립에 없습니다.</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">다시 켤 랜턴 (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>비공개 캡처</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">“</translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">” 앱을 열 때</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>새 스트립</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>예: “업무”, “개인” 또는 프로젝트 이름.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>스트립 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>“%1” 스트립을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>랜턴은 기본 스트립으로 옮겨집니다. 이미지는 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>스트립 삭제</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>스트립을 공유할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>이메일 프로그램을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Orvane에서 제 스트립 “%1”에 참여하세요</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>아래 링크를 열어 Orvane에서 “%1” 스트립에 참여하세요:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane이 이 스트립을 공유할 수 없습니다. </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>누군가</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1(초대됨)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>아직 아무도 참여하지 않았습니다.</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>%1 님과 공유 중입니다.</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>클라우드 폴더에 있는 이 스트립의 일부 파일을 거부했습니다. 스트립의 누구도 쓰지 않았거나 그 뒤에 바뀐 파일입니다. Orvane 로그에 각 파일 이름이 있습니다.</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1”을(를) 공유 중입니다</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>사람 관리…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>공유 중지…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>스트립 나가기…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>“%1” 공유를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>스트립은 캡처와 함께 이 컴퓨터에 남습니다. 다른 모든 사람에게서는 사라지고, 그 캡처는 각자의 바구니로 갑니다.</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>공유 중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>“%1”에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>그 캡처는 바구니로 갑니다. 삭제되는 파일은 없습니다.</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>스트립 나가기</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane이 이 공유 스트립에 참여할 수 없습니다. </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>공유 스트립</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>%2 님이 공유한 “%1”에 참여하시겠습니까?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>비교</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>합친 이미지</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>이미지 %n개 합치기</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">이미지 번역</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">텍스트가 이미 %1입니다</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">이 텍스트는 %1(으)로 번역할 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">이 이미지를 번역할 수 없습니다</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">원본 보기</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">번역 복사</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">번역한 이미지 걸기</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">번역할 언어</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">자동</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">언어 불러오는 중…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">%1(으)로 번역됨</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">원본 이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>녹화를 다듬을 수 없습니다.</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane이 마이크를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">응답하는 사운드 서버나 마이크가 없습니다. 음성 메모를 녹음하려면 사운드 서버가 실행 중인지, 마이크가 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">나중에</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">음성 메모를 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">메모 녹음(V 길게 누르기)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">재생 중지</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">메모 재생</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">메모 복사</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">메모 삭제</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>지웠습니다</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>지우는 중…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Orvane 보고서 %1</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <comment>Lantern pill: %1 is the one-time code</comment>
        <translation>코드 %1 복사</translation>
    </message>
    <message>
        <source>Copy Code %1</source>
        <comment>Smart action: %1 is the one-time code</comment>
        <translation>코드 %1 복사</translation>
    </message>
    <message>
        <source>Light Again at %1</source>
        <comment>Smart action: %1 is the date and time</comment>
        <translation>%1에 다시 켜기</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>다시 켤 랜턴 (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>%1 앱을 열 때</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane이 이 스트립을 공유할 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane이 이 공유 스트립에 참여할 수 없습니다. 초대 링크가 불완전합니다.</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane이 이 공유 스트립에 참여할 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>오늘 밤, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>오늘 오후, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>내일 아침, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>다음 주 월요일, %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>Smart action: its title, then its subtitle</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>orvane::AskAnswerCard</name>
    <message>
        <source>The language model did not answer: nothing answers at its address.</source>
        <translation>언어 모델이 응답하지 않았습니다. 그 주소에서 응답하는 것이 없습니다.</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>언어 모델이 응답하지 않았습니다. 서버가 오류를 알렸습니다.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>언어 모델이 응답하지 않았습니다. 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>언어 모델이 응답하지 않았습니다. 응답이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>언어 모델에 묻지 않았습니다. 이 이미지에는 비공개 텍스트가 있습니다.</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>답변</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>이미지 %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>캡처를 살펴보는 중…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>답이 있을 만한 이미지</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>캡처에 이에 대한 답이 없습니다.</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>가장 가까운 이미지</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>캡처 속 내용을 물어보십시오. 예: “어제 본 와이파이 암호?”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>검색어를 “?”로 끝내고 Enter 키를 누르십시오</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>캡처에게 묻기</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>먼저 텍스트 인식을 켜십시오. 답은 이미지 속 텍스트에서 나옵니다.</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>%1의 언어 모델이 최대 여섯 개의 이미지를 바탕으로 답하며, 그 이미지도 보여 줍니다. 질문과 그 이미지들의 텍스트가 그곳으로 전송됩니다.</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>이 컴퓨터의 언어 모델이 최대 여섯 개의 이미지를 바탕으로 답하고 그 이미지를 보여 줍니다. 이 컴퓨터 밖으로 나가는 것은 없습니다.</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>답이 있을 가능성이 가장 높은 이미지를 일치하는 줄과 함께 보여 줍니다. 언어 모델을 설정하면 문장으로도 답합니다.</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>자리를 만들기 위해 스트립에서 가장 오래된 이미지가 바구니로 갑니다.</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>스트립에 다시 걸기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>지금 강으로 흘려보내기</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>강으로 흘려보내기</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>%1에 끔</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n일 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>각각 %n일 후 강으로 흘러갑니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>각각 %n일 후 휴지통으로 갑니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>이미지 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>꺼진 이미지</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>강 보기</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>바구니 비우기…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>바구니 검색</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>스트립이 가득 찼습니다. 이미지를 복원하면 가장 오래된 이미지가 꺼집니다.</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>바구니가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>바구니를 비우시겠습니까?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Orvane 폴더의 이미지는 휴지통으로 가며, 그곳에서 되살릴 수 있습니다. 다른 곳에 있는 이미지는 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>바구니 비우기</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>휴지통을 거치지 않고 Orvane의 이미지를 완전히 삭제</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>이 이미지를 완전히 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>휴지통에 남지 않으며 되살릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>완전히 삭제</translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>브랜드 키트</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift+끌기와 “꾸며서 복사”에 사용</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>기본 제공: %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>설정 › 도구에서 고릅니다.</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>보관되지만 사용되지 않음: 처음 %n개 프리셋만 사용됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>삭제…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>새 프리셋</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>프리셋 %n/%1개</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>고른 프리셋을 사용하려면 랜턴을 Shift+끌기하거나 “꾸며서 복사”를 고르십시오.</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>내 프리셋</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 사본</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>프리셋 삭제</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>“%1” 프리셋을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>“%1” 편집</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>섞기</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>회화</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>꾸밀 때마다 각 이미지에서 가져옵니다.</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>모서리 반경</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>로고 불투명도</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>로고 크기</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>워터마크</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>이름 또는 사이트</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>모서리</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>PNG, 배경이 투명하면 가장 좋습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>버그 보고서</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>기대한 결과</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>실제 결과</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>캡처한 시각</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>음성 메모</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>버그 보고서</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>무엇이 잘못되나요?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>기대한 결과</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>일어나야 하는 일(선택 사항)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>실제 결과</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>대신 일어나는 일(선택 사항)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>컴퓨터, 화면, 앱과 각 캡처를 찍은 곳 포함</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown 복사</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>폴더 저장…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>HTML 저장…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF 저장…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>바뀐 곳 표시</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>설명 쓰는 중…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>이 단계에서 무슨 일이 일어나나요?</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln바이트</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>원래 스크린샷 설정으로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Orvane이 스크린샷을 보관하고 있습니다. 스크린샷 도구가 Orvane의 폴더에 저장합니다.</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>스크린샷 폴더 대신 Orvane이 캡처 보관</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>캡처가 즉시 스트립에 나타납니다</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Orvane 폴더 사용</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>새 스크린샷마다 복사</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>모든 스크린샷이 걸릴 때 클립보드로 복사되어 바로 붙여넣을 수 있습니다. 비공개 캡처는 복사되지 않습니다.</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>화면 녹화도 스트립에 걸기</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>스크린샷 보관 기간</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1일</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>바구니에 보관</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>바구니 열기</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>꺼진 이미지</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>복원…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>원래 스크린샷 설정으로 되돌리기</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>스크린샷 도구가 다시 Orvane 이전에 쓰던 폴더에 저장합니다.</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>지금 바구니에 있는 이미지: %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>시작…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>모두 감시 중지</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>화면의 일부를 비춰 보여 주고, 텍스트가 나타나거나 바뀌면 알려 줍니다.</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>캡처 도구</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>스크롤 캡처…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>긴 페이지를 스크롤하면서 캡처합니다.</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>영역 %n개 감시 중</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>화면 영역 감시…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>다른 영역 감시…</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardActionsSection</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>복사한 이미지 걸기</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>클립보드로 복사한 캡처나 다른 프로그램에서 복사한 이미지가 스트립에 켜집니다.</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>복사한 텍스트 기록 유지</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>텍스트와 16진수 색상이 텍스트 줄(%1)에 걸립니다. 서식 있는 텍스트는 서식을 유지합니다.</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>복사한 링크 유지</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>각 웹 주소가 사이트와 함께 텍스트 줄에 걸립니다. 두 번 클릭하면 열립니다.</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>이 컴퓨터에 암호화</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>메모리에만</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>기록 저장 방식</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>보관할 항목 수</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>지우기…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15분 동안 일시 중지</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>화면을 공유하는 동안.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>앱 추가…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>항목을 비밀로 표시하는 암호 관리자는 항상 건너뜁니다.</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>기록하지 않을 앱</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>15분 일시 중지</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>텍스트, 링크, 색상을 복사하면 여기에 걸립니다</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>기록은 이 컴퓨터에 남습니다</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>암호 관리자에서 온 항목 %Ln개를 건너뜀</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>동기화하려면 클라우드 폴더가 필요합니다. 설정 › 일반 › 클라우드 폴더에서 폴더를 고른 다음 동기화를 다시 켜십시오.</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>간격</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>배경</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>PDF 내보내기…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>GIF 내보내기…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>스트립에 걸기</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>GIF 이미지 (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>구분선</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>이후</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>픽셀 %Ln개가 다름</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>캡처한 장소 기억</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>브라우저에 열린 페이지 또는 앞에 있는 앱의 창과 문서입니다. “찍은 곳으로 돌아가기”로 그곳으로 돌아가고, 검색으로 페이지, 사이트, 파일별로 캡처를 찾습니다.</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>개인 정보 설정…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>브라우저마다 첫 캡처 때 Orvane이 현재 페이지를 읽어도 되는지 묻습니다. 허용하지 않으면 앱만 보관합니다. 다른 앱의 창 제목과 문서는 자동 붙여넣기를 허용해야만 읽는데, 여기서 Orvane은 그 허용을 요청하지 않습니다.</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>캡처한 장소</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane은 허용한 브라우저의 현재 페이지만 읽습니다.</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>아직 물어본 브라우저가 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message>
        <source>Copy</source>
        <comment>Copied-text menu</comment>
        <translation>복사</translation>
    </message>
    <message>
        <source>Open Link</source>
        <comment>Copied-text menu</comment>
        <translation>링크 열기</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>링크 %n개 열기</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>띄우기 중지</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>화면에 띄우기</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>고정</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>기록에서 삭제</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>기록에서 %Ln개 삭제</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>기록 지우기…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>“어두운”, “정사각형”, “부드러운 그림자”, “브라우저”, “오로라” 같은 단어를 써 보십시오.</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>모양 설명…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>텍스트</translation>
    </message>
</context>
<context>
    <name>orvane::EditorShareButton</name>
    <message>
        <source>Share</source>
        <comment>Editor button</comment>
        <translation>공유</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>“%1” 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>다른 프로그램으로 열기…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>이메일…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>메일 프로그램을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor share menu</comment>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>orvane::EditorView</name>
    <message>
        <source>In this look the picture is made smaller: a look makes pictures of at most %1 pixels on the longer side and %2 megapixels.</source>
        <comment>Editor footer</comment>
        <translation>이 모양에서는 그림이 작아집니다. 모양으로 만드는 그림은 긴 쪽 최대 %1픽셀, %2메가픽셀입니다.</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>여기서는 %1 × %2 픽셀 사본을 편집합니다. 저장, 복사, 공유는 원본 %3 × %4 픽셀로 그림을 만듭니다.</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>꾸미기 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>변형</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>네 가지 모양 중에서 고르기</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>비율</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>자유</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>너비</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>높이</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>초기화</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>원본은 그대로 둡니다. 저장하면 그 옆에 새 파일을 만듭니다.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>복사</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>공유 준비 중…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>저장</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>“%1” 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>복사 중…</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating capture</source>
        <translation>떠 있는 캡처</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>떠 있는 캡처</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>번역 중…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>떠 있는 메모</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>감시 중지</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — 없음. 다시 생기면 다시 감시합니다</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>Flameshot 폴더나 내보내기 폴더 같은 폴더를 3개까지 추가할 수 있습니다. 랜턴을 제거해도 그곳의 파일은 절대 삭제되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>로그인할 때 열기</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>캡처가 도착하면 소리 내기</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>하루에 한 번 Orvane이 업데이트 피드에 새 버전이 나왔는지 묻습니다. 사용자에 관한 정보는 보내지 않습니다.</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>이 빌드에는 업데이트 피드가 설정되어 있지 않아 아직 묻지 않습니다. 사용자에 관한 정보는 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>맨 앞에</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>원래 있던 자리에</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>고정된 랜턴 위치</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>고정된 랜턴</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>화면 공유와 스크린샷에서 Orvane 숨기기</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>이 데스크톱에서는 사용할 수 없습니다. 어떤 프로그램이든 화면 전체를 읽을 수 있어 공유한 화면이나 스크린샷에서 빠질 수 있는 창이 없습니다. 화면을 공유하기 전에 개인 정보에서 “가리킬 때까지 캡처 가리기”를 켜십시오. 이 화면을 미러링하는 디스플레이에서는 저절로 가려집니다.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>명령 복사</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>조용한 모드</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>여기서는 어떤 것도 데스크톱의 방해 금지 스위치를 저절로 따르지 않습니다. 이 단추가 복사하는 명령으로 직접 만든 스크립트나 키보드 단축키가 Orvane의 조용한 모드를 켜고, 끝이 false false인 같은 명령으로 끕니다. 조용한 모드 동안에는 스트립이 계속 내려와 있고 클립보드 기록이 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>발표 중</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>클라우드 폴더로 고정된 랜턴 동기화</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Syncthing 같은 동기화 서비스가 공유하는 클라우드 폴더에 보관됩니다. 기본값은 꺼짐입니다.</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>선택하지 않음: 동기화와 공유 스트립이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>클라우드 폴더</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>폴더의 고정 항목에 참여</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>다른 컴퓨터의 고정 항목</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>다른 컴퓨터가 이 폴더에 이미 보관하고 있는 고정된 랜턴에 참여하여 모든 컴퓨터가 같은 고정 항목을 보관하게 합니다.</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>참여함: 이제 이 컴퓨터는 폴더에 있는 다른 컴퓨터와 같은 고정된 랜턴을 보관합니다(다른 컴퓨터: %1).</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>이미 참여함: 이 컴퓨터는 폴더에 있는 다른 컴퓨터와 같은 고정된 랜턴을 보관하고 있습니다(다른 컴퓨터: %1).</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>아직 이 폴더에 고정된 랜턴을 보관하는 다른 컴퓨터가 없습니다. 이 컴퓨터가 동기화된 뒤 다른 컴퓨터에서 참여하십시오.</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>참여하지 않음: 이 컴퓨터의 공유 스트립은 폴더에서 이 컴퓨터의 이름을 쓰므로 참여하면 남겨지게 됩니다. 먼저 공유를 중지하십시오.</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>참여하지 않음: 클라우드 폴더를 선택하지 않았거나 지금 없습니다.</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>이 폴더에 고정된 랜턴을 보관하는 사람이 여럿입니다: 본인을 선택하십시오.</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1(컴퓨터: %2)</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>카드 번호</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>API 키와 토큰(sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>암호와 개인 키</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>얼굴</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>그라데이션 배경</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>단색 배경</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>둥근 모서리와 그림자</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>이 컴퓨터에서 텍스트 인식</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>베트남어와 영어를 백그라운드에서 인식합니다. 검색과 텍스트 복사에 필요합니다.</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>텍스트를 복사할 때 줄을 한 문단으로 합치기</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>이미지 속 텍스트</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>숨기기 제안</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>흐리게</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>검은 막대</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>숨기는 방법</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>민감한 정보 숨기기</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane은 제안만 합니다. “가려서 복사”를 고르기 전에는 아무것도 숨기지 않습니다. 원본 파일은 절대 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift+끌기와 “꾸며서 복사”에 쓸 프리셋</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>단축어 이름</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>새 캡처마다 단축어 실행</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>꾸미기와 자동화</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>~/.local/share/Orvane/Shortcuts에 있는 프로그램의 이름입니다. 캡처를 입력으로 받아 실행됩니다. 예를 들어 캡처의 이름을 바꾸거나 그 텍스트를 메모 파일에 덧붙일 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>모델 이름</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>서버가 응답하나요?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>아직 확인하지 않았습니다.</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>언어 모델</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>llama.cpp나 Ollama 같은 OpenAI 호환 서버.</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>서버가 모델을 부르는 이름.</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane은 https 주소를 받으며, http 주소는 이 컴퓨터에 있는 것만 받습니다.</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>주소 없음: 답은 이미지 속 텍스트에서만 나옵니다.</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>이 주소에서 응답하는 것이 없습니다.</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>제시간에 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>서버가 오류 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>무언가 응답하지만 OpenAI 호환 서버는 아닙니다.</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>서버가 응답하지만 “%1”(이)라는 모델은 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>서버가 응답하지만 “%1”은(는) 제공하지 않습니다. 제공하는 모델: %2.</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>서버가 응답하며 “%1”을(를) 제공합니다.</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>서버가 응답합니다.</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>서버가 응답합니다. 제공하는 모델: %1.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>이 빌드는 서버를 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>컴퓨터와 같게</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>아직 번역되지 않았습니다. Orvane이 텍스트를 영어로 표시합니다.</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane을 다시 열면 바뀝니다.</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>언어를 바꾸려면 Orvane을 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane이 끝났다가 잠시 후 다시 열립니다. 스트립과 고정은 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>지문으로 Orvane 잠그기</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>암호로 Orvane 잠그기</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>화면이 잠길 때, 컴퓨터가 절전 모드로 들어갈 때, 화면 보호기가 시작될 때, Orvane이 열릴 때 잠깁니다. 잠겨 있으면 모든 캡처와 복사한 텍스트가 가려집니다.</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>이 컴퓨터에는 로그인 암호가 없어서 잠금을 해제할 수단이 없습니다.</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>컴퓨터를 다음 시간 동안 사용하지 않아도 잠그기:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane 잠금 해제…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>지금 Orvane 잠그기</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>설정한 언어 모델을 사용합니다. 제목은 내보낸 파일의 이름이 되고, 검색은 “어제”나 “지난주”를 알아듣습니다.</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>이미지 속 텍스트의 첫 줄에서 가져옵니다. 언어 모델을 설정하면 캡처에 한 문장짜리 설명도 붙습니다.</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>캡처에 이름과 설명 붙이기</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>데스크톱 검색에서 캡처 찾기</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>이미지 속 텍스트, 제목, 앱이 이 컴퓨터의 색인에 들어갑니다. 끄면 제거됩니다.</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>앱마다 알맞은 사본 끌어 놓기</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>채팅과 이메일에는 메타데이터 없이 더 작은 파일을, AI 도우미에는 알맞은 크기로 보냅니다. 파일 관리자와 디자인 앱은 원본을 받습니다.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>이 컴퓨터에서</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>Magnifier</source>
        <translation>돋보기</translation>
    </message>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>%1-클릭으로 두 번째 색을 골라 비교</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>대비 %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>텍스트: AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>큰 텍스트: AA %1  AAA %2</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>Orvane이 스크린샷을 전용 폴더에 보관하게 할까요?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>캡처를 찍는 순간 스트립에 나타나고, 스크린샷 폴더에 파일이 쌓이지 않습니다. 보관하려면 폴더로 끌어 놓기만 하면 됩니다.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>폴더에 파일이 하나 더 쌓입니다</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Orvane 사용 시</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>화면 상단에 바로 걸립니다</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane이 스크린샷 도구의 저장 위치를 바꿉니다. 이 기능을 끄거나 앱을 끝내면 예전 폴더로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>로그인할 때 열기</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>Orvane이 그 텍스트 파일을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>다음 작업에는 인증이 필요합니다: %1</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>인증</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>붙여넣기 대기열에는 항목을 %n개까지 넣을 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>차례로 붙여넣기</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>붙여넣기 대기열에 추가</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>붙여넣기 대기열에 %1 추가</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>붙여넣기 대기열 중지(%1/%2)</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>위치와 기기 정보 제거</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>다른 앱으로 복사하거나 공유하거나 끌어 놓을 때 GPS, 카메라 모델, 일련번호를 뺍니다. 파일 관리자, 바탕 화면, 휴지통은 원본 파일을 받습니다.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>공유</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>보고서 복사</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>암호, 키, 카드 번호가 있는 캡처는 비공개</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>이 컴퓨터의 텍스트 인식으로 찾습니다. 비공개 캡처는 계속 가려져 있고 암호나 지문으로만 열리며, 데스크톱 검색, 클라우드 폴더, 도우미에 절대 전달되지 않습니다.</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>이 앱에서 찍은 캡처는 비공개</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>앱 추가…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>스트립에서 L 키를 누르거나 메뉴에서 비공개로 표시를 골라 아무 캡처나 표시할 수 있습니다.</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>비공개 캡처</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>비밀 정보 %n개를 가리고 붙여넣음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>비밀 정보 %n개를 가리고 복사함</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>붙여넣음</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>복사됨 · %1 키로 붙여넣기</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>기한이 지난 캡처를 강으로 흘려보내기</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>바구니를 떠나는 이미지를 휴지통 대신 Orvane의 Archive 폴더에 보관하며, 그곳에서도 검색할 수 있습니다.</translation>
    </message>
    <message>
        <source>River</source>
        <translation>강</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3개월</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1년</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>영원히</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>강에 보관</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>더 오래된 캡처는 휴지통으로 갑니다.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>강 보기</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>지금 강에 있는 것: …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>지금 강에 있는 것: 캡처 %Ln개 · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>이미지 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>각각 1년 후 휴지통으로 갑니다</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>각각 3개월 후 휴지통으로 갑니다</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>영원히 보관</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>각각 %n일 후 휴지통으로 갑니다</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>River</source>
        <translation>강</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>강을 검색하거나 질문하시겠습니까?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>바구니를 떠나는 이미지는 휴지통으로 갑니다. 여기에 보관하려면 강을 켜십시오.</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>강이 고요합니다</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>바구니를 떠나는 이미지는 휴지통 대신 이곳으로 흘러옵니다. 검색하거나, 끌어내거나, 스트립에서 다시 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>일치하는 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>강</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>투표함</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>투표</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>투표 취소</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>이 기능에 투표</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>%1에 출시됨</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>%1에 계획됨</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>요청 많음</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>관심 있음</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>관심도: %1/3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>로드맵 서비스가 설정되어 있지 않습니다. 주소는 %1의 [General] 아래에 roadmapServer=https://… 줄로 넣습니다(일반 http는 이 컴퓨터에서만). Orvane을 다시 열면 로드맵이 표시됩니다.</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>로드맵 주소 %1을(를) 거부했습니다. 이 컴퓨터의 신원 키는 https로만, 또는 이 컴퓨터 안의 일반 http로만 보낼 수 있습니다. 주소는 %2에 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>로드맵에는 이 컴퓨터의 신원 키를 보관할 키링이 필요한데, 여기에는 응답하는 키링이 없습니다.</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>키링이 이 컴퓨터의 신원 키를 줄 때까지 기다리는 중…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>키링이 이 컴퓨터의 신원 키를 주지 않아 로드맵을 표시할 수 없습니다. 확인 창이 닫혔거나 응답이 없었거나, 키링이 잠긴 채로 남아 있었습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>로드맵에 있음: %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>로드맵에 있음</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>지금은 계획 없음</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>Orvane이 어떻게 하면 더 좋아질까요?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>기능, 변경 사항, 불편한 점…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>앱과 시스템 버전 포함</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>고맙습니다! 제안을 보냈습니다.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>오늘 남은 제안 수: %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>내 제안</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>아직 제안한 것이 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>로드맵</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>개발 일지</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Orvane이 다음에 할 일에 투표하십시오. 투표는 이 컴퓨터의 신원 키 자체가 아니라 그 키를 뒤섞은 형태와 함께 보관됩니다.</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>아직 로드맵에 아무것도 없습니다.</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>아직 게시물이 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane이 이 앱의 저장 위치를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>감시 중</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>감시</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>이 컴퓨터의 스크린샷 앱</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>스크롤 캡처</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>스크롤하며 캡처하는 중… %1 키로 끝내고 %2 키로 취소</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>지금 페이지를 스크롤하십시오… %1 키로 끝내고 %2 키로 취소</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>프레임 %n개 · %1 px · %2 키로 끝내고 %3 키로 취소</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>각 단계가 앞 단계와 겹치도록 조금 더 천천히 스크롤하십시오</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>스크롤하는 동안 영역에서 움직인 것이 없습니다</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>스크롤 캡처 미리 보기</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane이 화면의 이 부분을 읽을 수 없어 스크롤 캡처를 끝냈습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>닫기</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>이메일 %n개를 찾음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>민감한 항목 %n개를 찾음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>이메일 %n개를 숨김</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>민감한 항목 %n개를 숨김</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Orvane 설정</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>결과 없음</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>채팅과 AI로 공유할 때 비밀 정보 숨기기</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>끌어 놓기나 빠른 붙여넣기로 채팅, 이메일, AI 도우미에 가는 사본에서는 암호, 개인 키, API 키, 토큰이 숨겨집니다.</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>비밀 정보 보호막</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>원본을 보내려면 끄는 동안 %1 키를 누르고 있으십시오. 파일 관리자, 바탕 화면, 디자인 앱은 항상 원본을 받으며, 이메일 주소와 전화번호는 숨기지 않습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>단축키 제거</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>단축키 입력</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>바꾸기…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>단축키 바꾸기</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>취소하려면 Esc, 단축키를 제거하려면 Delete 키를 누르십시오. 단축키는 아무 권한 없이 어디서나 동작합니다.</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>대신 붙여넣기</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>고른 뒤에 %1 키를 보냅니다. X 서버에 XTest 확장이 없으면 캡처를 복사하기만 합니다.</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>스트립에서</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>최대 %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>메타데이터 없음</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>비밀 정보 %n개 숨김</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · 위치나 기기 정보 없음</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · 원본 파일</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>지금 켜기</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message>
        <source>Strip</source>
        <translation>스트립</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>스트립 숨기기</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>스트립 표시</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>스트립 검색…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>되돌려 놓기</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>바구니…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>스트립 동작 방식</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>스트립을 내릴 때</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>화면 상단을 가리킬 때</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>캡처가 도착할 때</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>전체 화면 앱 위에서도</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>화면 상단에서 아래로 쓸어내릴 때</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>스트립에 둘 개수</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>랜턴 크기</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>기본 스트립</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>새 스트립…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>스트립 관리…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>스트립</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>바꾸기…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>단축키 제거</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>가리키면 확대</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>앱으로 끌어 놓은 뒤 떼어 내기</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>스크린샷 보관</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>캡처가 즉시 나타나며 스크린샷 폴더가 아닌 Orvane 전용 폴더에 보관됩니다</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>캡처 폴더 열기</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>더 많은 폴더 감시</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>새 스크린샷마다 복사</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>스크롤 캡처…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>“%1” 감시 중지</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>복사한 것 걸기</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>클립보드 기록</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>캡처 가리기</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane 잠금 해제…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>지금 Orvane 잠그기</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>로그인할 때 열기</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>로드맵과 아이디어…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>문제 신고…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Orvane 정보</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>스트립에 있는 이미지 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>스트립이 비어 있습니다</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인 정보</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane 끝내기</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>검색…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>지금 스트립에 있는 것</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>이미지에서 검색…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>이미지에서 검색…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>바구니 포함</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>일반 텍스트</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>이미지와 복사한 텍스트 검색</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>이미지 속 텍스트 검색</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln개 일치</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>데스크톱 설정에서 애니메이션을 끄면 캡처가 고리에 바로 나타나고 흔들리지 않습니다. 절전 프로필이 켜져 있으면 스트립은 건드리기 전까지 움직이지 않습니다.</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>화면 상단을 가리키면 스트립 내리기</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>캡처가 도착하면 잠깐 스트립 내리기</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>노치에서 새 캡처 알리기</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>스트립이 내려오는 대신 캡처가 노치로 날아 들어가고, 노치가 잠깐 보여 줍니다.</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>전체 화면 앱 위에도 표시</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>화면 상단에서 아래로 쓸어내려 스트립 내리기</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>포인터를 화면 상단에 두고 터치패드에서 두 손가락으로 쓸어내립니다. 위로 쓸어 올리면 올라갑니다.</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>랜턴을 앱으로 끌어 놓은 뒤 스트립에서 떼어 내기</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>바구니에서 기다리며, %1 키로 다시 겁니다. 고정된 랜턴은 남습니다.</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>스트립 표시/숨기기 단축키</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>스트립 표시</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>랜턴 크기</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>보관할 랜턴 수</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>이미지 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>캡처할 때 효과</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>날아오르기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>캡처가 도착하면 소리 내기</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>가리키면 확대</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>랜턴이나 텍스트 카드에 포인터를 올려 두면 화면 가운데에 크게 보입니다.</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>연속으로 찍은 캡처 묶기</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>한 앱에서 90초 안에 찍은 캡처는 하나로 걸립니다. 가리키면 펼쳐집니다.</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>계절 조명</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Tết에는 더 따뜻한 빨강, 중추절에는 달빛 노랑</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>새 스트립…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>스트립 삭제…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>공유…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>스트립 공유…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>“%1” 공유</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>이 초대를 Orvane에서 여는 사람은 스트립에 참여해 걸린 것을 볼 수 있습니다. 클라우드 폴더에는 스트립이 봉인된 채로 보관되어 링크가 있는 사람만 읽을 수 있으므로, 초대할 사람에게만 보내십시오.</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>이메일로 초대…는 링크를 복사하고 링크 없이 새 메일을 엽니다. 메일에 링크를 붙여넣으십시오. 링크는 메일 프로그램에 절대 넘기지 않습니다. 메일 프로그램의 명령줄은 이 컴퓨터의 다른 계정도 읽을 수 있기 때문입니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>이메일로 초대…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>초대 링크 복사</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>스트립을 공유할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, 이미지 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>새 스트립…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>지정한 앱에서 찍은 캡처는 그 앱의 스트립으로 갑니다. %1 키로 전환합니다.</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>스트립</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>기본 스트립</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, 이미지 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>표시됨</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>앱 추가…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>스트립 삭제…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>삭제한 스트립의 랜턴은 여기로 옮겨집니다.</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>지정된 앱 없음</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>이미지에서</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>그라데이션 %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>메시</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>주 색</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>끝 색</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>강조 색</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>색</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>방향</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>섞기</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>다른 배치로 풍경 그리기</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>사용자 지정 색</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>소셜</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>배치</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>크기가 이미지보다 넓거나 높을 때.</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>여백 균형 맞추기</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>마주 보는 쪽이 같아지도록 빈 공간을 다듬습니다.</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>안쪽 여백</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>여백</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>모서리 반경</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>강도</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>부드러움</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>빛 방향</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>창</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>가는 테두리</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>Studio frame</comment>
        <translation>질감</translation>
    </message>
</context>
<context>
    <name>orvane::StudioLooksRow</name>
    <message>
        <source>Default</source>
        <comment>Studio look</comment>
        <translation>기본</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>모양</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>저장</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>모양은 6개까지 보관할 수 있습니다. 먼저 편집기나 설정 › 도구에서 하나를 삭제하십시오.</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>내 모양</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>그림 선택…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>장면 설명</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>해 뜨는 그랜드 캐니언</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground가 이 장면을 그릴 수 없습니다. 다른 단어를 써 보십시오.</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>이 컴퓨터에서 Image Playground로 그렸습니다. 아무것도 업로드하지 않습니다.</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>장면 %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>배경</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>캔버스</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>회화</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>색</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>그림</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Shift+끌기에 사용</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>여기서 설정한 모양을 사용하려면 랜턴을 Shift+끌기하거나 “꾸며서 복사”를 고르십시오.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>이미지 번역</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>텍스트가 이미 %1입니다</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>이 텍스트는 %1(으)로 번역할 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>이 이미지를 번역할 수 없습니다</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>원본 보기</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>번역 복사</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>번역한 이미지 걸기</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>번역할 언어</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>자동</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>언어 불러오는 중…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>%1(으)로 번역됨</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>원본 이미지를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>이미지 번역 언어</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>스트립에서 T 키를 누르거나 떠 있는 랜턴에서 번역을 고르십시오. 자동은 Orvane의 언어를 쓰고, 이미 그 언어인 텍스트는 영어로 번역합니다. Apertium이 이 컴퓨터에서 번역합니다.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>다듬기 범위</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>“%1” 다듬기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>(다듬음)</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>이 녹화는 재생할 수 없어 다듬을 수 없습니다.</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>이 녹화는 재생할 수 없어 다듬을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 – %2 (%3)</source>
        <translation>%1 – %2 (%3)</translation>
    </message>
</context>
<context>
    <name>orvane::UnavailablePane</name>
    <message>
        <source>These settings are not available in this build.</source>
        <translation>이 빌드에서는 이 설정을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>반복</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>반복</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>변형</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>섞기</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>가리키면 미리 보기 · 클릭하면 사용 · 반복으로 비슷한 모양 탐색</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>단축키 %1 또는 Orvane 아이콘 메뉴의 캡처 가리기.</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>가리킬 때까지 캡처 가리기</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>모든 랜턴과 복사한 텍스트가 흐리게 보입니다. 포인터를 올려 두면 그 항목만 보이고 나머지는 가려진 채로 남습니다.</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>화면을 공유하거나 미러링하는 동안 가리기</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>이 데스크톱은 통화가 화면을 공유하거나 녹화가 진행 중인지 알 수 없으므로, 이 화면을 미러링하는 디스플레이만 가리개를 저절로 켭니다.</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>가리개</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane이 마이크를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>응답하는 사운드 서버나 마이크가 없습니다. 음성 메모를 녹음하려면 사운드 서버가 실행 중인지, 마이크가 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>음성 메모를 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>메모 녹음(V 길게 누르기)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>재생 중지</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>메모 재생</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>메모 복사</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>메모 삭제</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>화면 영역 감시…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>영역 %n개 감시 중</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>다른 영역 감시…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>모두 감시 중지</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane은 한 번에 영역을 %n개까지 감시합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>먼저 감시 중인 영역을 닫으십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane이 이 영역을 감시할 수 없습니다. 화면을 읽을 수 없습니다. 화면이 아직 연결되어 있는지 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>감시 중 · 절전 모드에서는 2초마다 한 프레임</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>감시 중 · 초당 %n프레임 · Esc 키로 중지</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>“%1”이(가) 나타남</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>감시 중인 영역이 바뀜</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1에서</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">감시 중인 영역</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>감시 중인 영역 %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>감시 중인 화면 영역</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>중지됨: 더 이상 화면을 읽을 수 없습니다. 닫고 다시 감시하십시오.</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>초당 프레임 수</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Orvane 아이콘 메뉴의 화면 영역 감시…는 화면의 일부를 비춰 보여 주고 텍스트가 나타나거나 바뀌면 알려 줍니다. 절전 모드에서는 2초마다 한 프레임을 읽습니다.</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>감시하는 영역</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>이 텍스트가 나타나면 알림…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>영역이 바뀌면 알림</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>알릴 때 캡처</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>지금 지우기</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>스트립, 바구니, 미룬 캡처를 휴지통으로 보내고 복사한 텍스트를 지웁니다. 고정된 캡처와 강은 남습니다. %1 키로 어디서나 할 수 있으며 5초 안에 실행 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>비공개 캡처를 휴지통으로 보낼 때까지의 기간</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>캡처가 비공개가 된 때부터 셉니다. 고정된 것은 남습니다.</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane을 백업에서 제외</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>캡처, 고정, 강, 데이터베이스를 백업하지 않습니다. 시스템 스크린샷 폴더에는 영향이 없습니다.</translation>
    </message>
</context>
</TS>
