<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message>
        <source>Copy code</source>
        <comment>Lantern pill: copy the barcode value</comment>
        <translation>Sao chép mã</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill: open the QR code&apos;s link</comment>
        <translation>Mở liên kết</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>Mở liên kết</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>Viết e-mail</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>Gọi</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>Ẩn và sao chép</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>Không lưu được ảnh ra Màn hình nền.</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>Bạn có thể ghim tối đa %n đèn lồng. Hãy bỏ ghim một đèn trước.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>Hệ thống từ chối chuyển tệp vào Thùng rác.</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>HUD under a lantern after click-to-copy</comment>
        <translation>Đã sao chép</translation>
    </message>
</context>
<context>
    <name>ApplicationRow</name>
    <message>
        <source>Not installed here</source>
        <translation>Chưa được cài ở đây</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>Giỏ · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>Nền chuyển sắc</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Nền trơn</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Bo góc và đổ bóng</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1” đã được làm đẹp ở cỡ %2 × %3 điểm ảnh, ảnh lớn nhất mà một kiểu tạo ra: tối đa %4 điểm ảnh ở cạnh dài và %5 megapixel.</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>Mẫu chưa đặt tên</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>Làm đẹp với</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>Sửa bộ nhận diện…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Ảnh PNG</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>Chọn logo PNG</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Chọn một bức ảnh làm nền</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane không đọc được bức ảnh này.</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Chuyển sắc</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bức ảnh</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Lưới màu</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Tranh vẽ</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>Từ ảnh</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Tự nhiên</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Hạt</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Bán sắc</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>Kính gợn sóng</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Trên bên trái</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Trên bên phải</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Giữa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Dưới bên trái</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Dưới bên phải</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>Đồi cát</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Đồi</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Núi</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Biển</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Cực quang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Hoàng hôn</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>Đồng cỏ</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Sương mù</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Vẽ tay</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Hài hòa</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Đậm</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Giấy</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>Báo cáo lỗi %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Đã sao chép Markdown</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>Không lưu được báo cáo lỗi.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Đã lưu</translation>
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
        <translation>Lưu ở đây</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane ghi một thư mục chứa bug-report.md và các ảnh được đánh số.</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>Tạo báo cáo lỗi…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>vừa xong</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>Văn bản đã sao chép chỉ được giữ đến khi Orvane thoát: chưa có chùm khóa nào được tạo hoặc mở khóa cho chìa khóa niêm phong chúng. Orvane sẽ hỏi lại ở lần khởi động sau.</translation>
    </message>
</context>
<context>
    <name>CombineLayout</name>
    <message>
        <source>Vertical</source>
        <comment>Combine layout</comment>
        <translation>Dọc</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>Combine layout</comment>
        <translation>Ngang</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Combine layout</comment>
        <translation>Lưới</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>Thanh trượt</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>Lớp mờ chồng</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>Khác biệt</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>Đỏ</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>Cam</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>Vàng</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>Xanh lá</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>Xanh dương</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>Tím</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>Đen</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>Trắng</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>(đã sửa)</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>“%1” có kích thước %2 × %3 điểm ảnh, lớn hơn mức trình chỉnh sửa mở được: tối đa %4 megapixel.</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>Trình chỉnh sửa không đọc được “%1”.</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>Bút</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>Bút dạ quang</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>Mũi tên</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>Hình chữ nhật</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>Hình elip</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>Chữ</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>Chú thích đánh số</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>Làm mờ</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>Làm vỡ điểm ảnh</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>Bôi đen</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>Cắt xén</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>Cắt bỏ dải</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>Chụp màn hình, một đèn lồng sẽ sáng lên ở đây</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>Chụp một vùng</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>Quay màn hình</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>Chưa có công cụ chụp màn hình nào được thiết lập ở đây · Orvane treo những gì được lưu trong %1</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane chỉ có thể treo ảnh, bản ghi màn hình và tệp văn bản.</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>Cài Orvane cho người dùng này?</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane tự sao chép vào ~/.local/bin, nơi việc mở khi đăng nhập hoạt động ổn định. Thư mục bản dựng này vẫn giữ nguyên.</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane tự chuyển vào ~/.local/bin, nơi việc mở khi đăng nhập hoạt động ổn định.</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>Cài cho người dùng này</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>Ảnh bạn sao chép</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>Văn bản bạn sao chép, kèm định dạng</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>Liên kết bạn sao chép</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>Treo cả những gì bạn sao chép?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>Ảnh đã sao chép được treo cạnh ảnh chụp màn hình của bạn; văn bản và liên kết chờ trên Dòng văn bản, sẵn sàng để sao chép lại. Ô mật khẩu, trình quản lý mật khẩu và ứng dụng bạn loại trừ luôn được bỏ qua.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>Mở Orvane khi đăng nhập?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane không mở khi bạn đăng nhập, nên sau khi khởi động lại, dây đèn của bạn sẽ biến mất cho đến khi bạn mở lại nó.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>Hãy cài Orvane cho người dùng này trước</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>Việc mở khi đăng nhập chỉ hoạt động ổn định từ ~/.local/bin.</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>Đã sao chép %1</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>The image could not be put back.</source>
        <translation>Không treo lại được ảnh.</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(đã làm đẹp)</translation>
    </message>
</context>
<context>
    <name>LanternLayer</name>
    <message>
        <source>Copied</source>
        <extracomment>The confirmation under a lantern after click-to-copy.</extracomment>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Put out</source>
        <extracomment>The hover button that sends a lantern to the basket.</extracomment>
        <translation>Tắt đèn</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Bỏ ghim</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Ghim</translation>
    </message>
</context>
<context>
    <name>LanternSharing</name>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>Gửi e-mail…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
</context>
<context>
    <name>LanternSize</name>
    <message>
        <source>Small</source>
        <translation>Nhỏ</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vừa</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lớn</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Quit Orvane</source>
        <extracomment>The menu item that quits the app.</extracomment>
        <translation>Thoát Orvane</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message>
        <source>Never</source>
        <extracomment>A settings choice meaning no time limit</extracomment>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 giờ</translation>
    </message>
    <message>
        <source>1 day</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 ngày</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n phút</numerusform>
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
        <translation>Đã treo lên dây đèn</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln đèn lồng</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>Dây đèn không hạ xuống</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>Bảng tạm đã tạm dừng</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Không thay đổi</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>Dừng hàng đợi dán</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>Hàng đợi dán %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 dán %2</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>chỉ trong bộ nhớ</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>được mã hóa trên máy tính này</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>Bản chụp trên các dây đèn</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>Trong giỏ</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Đã hoãn</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>Trên sông</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Riêng tư</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>Văn bản đã sao chép</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Bản chụp</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Đã ghim</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>Bản chỉnh sửa và ảnh ghép</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Kệ</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Sông</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>Ghi chú giọng nói</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>Cơ sở dữ liệu (chữ trong ảnh, lịch sử)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>Ảnh thu nhỏ và bản sao tạm</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>Nhận dạng chữ (trên máy tính này)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>Tìm kiếm trên máy</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>Đồng bộ thư mục đám mây</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>Dây đèn được chia sẻ</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Nơi chụp</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>Lộ trình</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>Mô hình ngôn ngữ</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>Giữ trên máy tính này</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>Dung lượng đã dùng</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Đã bật</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>Các kết nối trong 30 ngày qua</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>Orvane không tạo kết nối nào trong 30 ngày qua.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>Chỉ ngày, mục đích và máy chủ được ghi lại, không bao giờ ghi nội dung đã gửi. Nhận dạng chữ và dịch chạy trên máy tính này; tiêu đề và câu hỏi được gửi tới mô hình ngôn ngữ tại %1.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>Chỉ ngày, mục đích và máy chủ được ghi lại, không bao giờ ghi nội dung đã gửi. Nhận dạng chữ, tiêu đề, dịch và câu hỏi đều chạy trên máy tính này.</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Báo cáo quyền riêng tư của Orvane</translation>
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
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Ứng dụng (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane không khởi động được.</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">Gỡ </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Gỡ %1</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>Dán nhanh: nhấn 1 đến %1</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Không kết nối được tới máy chủ của Orvane. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>Máy chủ của Orvane đã từ chối máy tính này, nên không hiển thị được lộ trình.</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>Hôm nay bạn đã gửi đủ số góp ý. Ngày mai bạn có thể gửi thêm.</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>Việc bình chọn cho tính năng này đã kết thúc.</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>Tính năng này không còn trong lộ trình.</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>Đã xảy ra lỗi trên máy chủ. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>Câu trả lời của máy chủ lớn hơn %1, vượt quá mọi lộ trình, nên đã không được đọc.</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>Đã ra mắt, như bạn yêu cầu</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Đang thực hiện</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>Đang thử nghiệm</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Đã lên kế hoạch</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>Đang cân nhắc</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>Mới ra mắt</translation>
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
        <translation>Chạy khi bản chụp đến, trước khi nó được treo.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Chạy khi chữ trong ảnh đã được đọc, vài giây sau khi ảnh đến; trong lúc đó bản chụp được treo trên dây đèn hiện tại. Chỉ áp dụng cho ảnh.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Chạy khi chữ trong ảnh đã được đọc, vài giây sau khi ảnh đến. Chỉ áp dụng cho ảnh.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>Quy tắc mới</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>Sửa quy tắc</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>Tên</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>Khi tất cả điều kiện sau đều khớp</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>Thêm điều kiện</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>Thì</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>Thêm hành động</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>Xóa quy tắc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>Thêm quy tắc</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>Gỡ</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>Gỡ %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>Gỡ %1</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>Thêm ứng dụng…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>hóa đơn, biên lai</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>Bất kỳ từ nào trong số này, cách nhau bằng dấu phẩy. Không phân biệt dấu và chữ hoa.</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>Mật khẩu, khóa riêng hoặc mã truy cập trong văn bản.</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>Dây đèn đã xóa</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>Chọn một thư mục</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>Khi tôi mở một ứng dụng…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>Tên lối tắt</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>Lối tắt của bạn</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>Tối đa %1 đèn lồng được ghim.</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>Sau đó nó vào giỏ.</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>Tệp vẫn ở nguyên chỗ cũ. Các bản sao và lối tắt trong quy tắc này vẫn chạy.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>Sửa…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>Bật quy tắc</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>Sao chép vào đây</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>Thiết kế</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>Quy tắc trống</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>Mẫu</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>Bản chụp khớp mọi điều kiện của một quy tắc sẽ nhận các hành động của quy tắc đó. Quy tắc chạy từ trên xuống; với dây đèn, thời điểm tắt đèn và hẹn thắp lại, quy tắc khớp đầu tiên được áp dụng.</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>Chưa có quy tắc nào</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>Bắt đầu từ một mẫu: mã OTP tự tắt, hóa đơn được sao chép vào một thư mục, bản chụp Figma trên dây đèn riêng.</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>Thêm quy tắc</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n trên %1 quy tắc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>%n quy tắc đã lưu sau %1 quy tắc đầu tiên đã được để riêng: chúng vẫn được lưu, nhưng chỉ %1 quy tắc đầu tiên chạy.</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>Các từ của “%1” đã bị cắt còn %2 từ đầu tiên khi đọc quy tắc.</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>Nhận dạng chữ trên máy tính này</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>Quy tắc về chữ, nhãn hoặc bí mật trong ảnh chỉ chạy khi Orvane đọc chữ.</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>Chữ có chứa</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>Nhãn</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>Nguồn</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>Có bí mật</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>Chuyển sang dây đèn</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>Ghim</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>Sao chép vào thư mục</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>Tắt đèn sau</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>Thắp lại sau</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>Chạy lối tắt</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>Không treo</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>Mã</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>Biểu đồ</translation>
    </message>
    <message>
        <source>Document</source>
        <comment>Content label</comment>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Content label</comment>
        <translation>Ảnh chụp</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>Rule source: the screenshot folder</comment>
        <translation>Ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>Bảng tạm</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>Thư mục theo dõi</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>Kệ</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1 giờ</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1 ngày</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7 ngày</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>Khi tôi mở %1</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>Sau một giờ</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>Tối nay</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>Sáng mai</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>Thứ Hai tới</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>Mã OTP tắt sau 1 giờ</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>Hóa đơn được sao chép vào một thư mục</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Bản chụp Figma vào dây đèn Thiết kế</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 hoặc %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>chữ có %1</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>có nhãn %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>có bí mật</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>một dây đèn đã xóa</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>chuyển sang %1</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>sao chép vào %1</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>tắt đèn sau %1</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>thắp lại: %1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>chạy “%1”</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>ghim</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>không treo</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>Dây đèn chính</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>Không có kết quả phù hợp.</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Phát âm thanh khi có bản chụp mới</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Tự động kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Vị trí đèn lồng được ghim</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Ẩn Orvane khỏi chia sẻ màn hình và ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Chế độ yên lặng</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Đồng bộ đèn lồng được ghim qua thư mục đám mây</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Thư mục đám mây</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Kiểm tra cập nhật…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Thoát Orvane</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Dây đèn</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Hạ dây đèn khi trỏ vào đỉnh màn hình</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Hạ dây đèn một lát khi có bản chụp mới</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Báo bản chụp mới ở phần khuyết màn hình</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Hiện cả trên ứng dụng toàn màn hình</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Phím tắt để hiện hoặc ẩn dây đèn</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Cỡ đèn lồng</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Số đèn lồng giữ lại</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Hiệu ứng khi chụp</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Gộp các bản chụp liên tiếp</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Ánh sáng theo mùa</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Dây đèn</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Hiện dây đèn</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Ẩn dây đèn</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Treo lại</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Gỡ tất cả</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Tìm trong ảnh…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Để Orvane giữ bản chụp thay cho thư mục ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Thư mục lưu</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Bản ghi màn hình cũng được treo lên dây đèn</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Giữ trong giỏ</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Sông</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Trả lại thiết lập chụp màn hình ban đầu</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Chụp cuộn…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Theo dõi một vùng màn hình…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Bảng tạm</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>Treo ảnh đã sao chép</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Lưu lịch sử văn bản đã sao chép</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Số mục giữ lại</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Tạm dừng 15 phút</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Không bao giờ ghi từ</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Lịch sử bảng tạm</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>Gỡ thông tin vị trí và thiết bị</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Che bản chụp cho đến khi trỏ vào</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Bản chụp riêng tư</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Xóa sạch mọi thứ</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Không đưa Orvane vào bản sao lưu</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Khóa Orvane ngay</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>Thư mục theo dõi</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>Hiện hoặc ẩn dây đèn</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Mở thẻ bảng tạm</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Dán một bản chụp tại con trỏ</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Che bản chụp</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Gỡ phím tắt</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Nhận dạng chữ trên máy tính này</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Ẩn thông tin nhạy cảm</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Làm đẹp và tự động hóa</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Chạy một lối tắt cho mỗi bản chụp mới</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Tìm bản chụp trong tìm kiếm trên máy</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Đặt tên và mô tả bản chụp</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Hỏi các bản chụp của bạn</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>Lá chắn bí mật</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Nơi chụp</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Vùng theo dõi</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Bộ nhận diện thương hiệu</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Quy tắc</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Lộ trình</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>Lộ trình và ý tưởng</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Nhật ký phát triển</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Góp ý</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Bình chọn</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Lời cảm ơn</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>Hiện hoặc ẩn dây đèn</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Mở thẻ bảng tạm</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>Tìm trên dây đèn</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>Chữ trong ảnh chụp màn hình, văn bản và liên kết đã sao chép. Enter sao chép kết quả mới nhất.</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Dán một bản chụp tại con trỏ</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>Năm bản mới nhất xòe ra cạnh con trỏ; nhấn 1 đến 5.</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Che bản chụp</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>Làm mờ mọi đèn lồng cho đến khi bạn đặt con trỏ lên đó.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Xóa sạch mọi thứ</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>Dây đèn, giỏ và văn bản đã sao chép vào Thùng rác, có 5 giây để hoàn tác.</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Nhấp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+Nhấp</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>Sao chép chữ trong ảnh</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Shift hoặc Ctrl+Nhấp</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>Chọn nhiều</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Nhấp đúp</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>Mở trong Xem trước</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Giữ</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>Sửa hoặc cắt ngắn</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Dấu cách</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Shift+Kéo</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>Kéo một bản sao đã làm đẹp</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Ghim</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>Nổi trên màn hình</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>Đánh dấu riêng tư</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Tìm chữ trong ảnh</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>Enter khi đang tìm</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>Sao chép kết quả mới nhất</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>Nhấp đúp một liên kết</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>Mở trong trình duyệt</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>Giữ một thẻ văn bản</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>Sửa văn bản</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>Bản dựng này chưa thiết lập cập nhật.</translation>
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
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>Ảnh chụp màn hình treo như đèn lồng từ đỉnh màn hình.</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">Không tài khoản, không phân tích, không trình báo lỗi. Nhận dạng chữ chạy trên máy tính này.</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">Mạng chỉ được dùng để kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">. Đồng bộ thư mục đám mây đi qua một dịch vụ đồng bộ của bạn, nếu bạn bật nó.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>Gửi báo cáo…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>Không có gì được gửi tự động. Báo cáo mở trong ứng dụng thư của bạn, kèm phiên bản ứng dụng và hệ thống, tóm tắt thiết lập và các lỗi gần đây, để bạn đọc và sửa trước.</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>Dây đèn lồng nối tiếp những kệ ảnh chụp màn hình có trước nó, treo những gì bạn chụp từ đỉnh màn hình. Orvane được viết từ đầu và không dùng mã, tên hay hình ảnh nào của chúng.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Lời cảm ơn</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>Không tài khoản, không phân tích, không trình báo lỗi. Nhận dạng chữ chạy trên máy tính này. Mạng chỉ được dùng để kiểm tra cập nhật. Đồng bộ thư mục đám mây đi qua một dịch vụ đồng bộ của bạn, nếu bạn bật nó.</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Khi Orvane đóng, ảnh chụp màn hình mới được lưu theo cách màn hình nền đã lưu trước đây.</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · Giỏ</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · Sông</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>Tệp của ảnh này không còn nữa.</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>Không chuyển được ảnh này xuống sông.</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">Đồng bộ cần một thư mục đám mây. Hãy chọn trong Cài đặt › Chung › Thư mục đám mây, rồi bật lại đồng bộ.</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>Cho phép Orvane đọc trang đang mở trong %1?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane giữ địa chỉ và tiêu đề của trang cùng với mỗi bản chụp bạn chụp trong đó, để bạn có thể quay lại đó và tìm bản chụp theo trang hoặc trang web. Nếu bạn từ chối, chỉ tên ứng dụng được giữ.</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>Cho phép</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>Không cho phép</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>Quay lại nơi đã chụp</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>Sao chép dạng bảng</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>Lưu dạng CSV…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>Sao chép dạng mã</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>Lưu dạng CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>Tệp CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>Không lưu được bảng.</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>Ảnh đã sửa được lưu thành “%1”, nhưng không thay được chỗ của bản chụp trên dây đèn.</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>Xóa lịch sử bảng tạm?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>Mọi văn bản đã sao chép sẽ bị xóa khỏi Orvane. Không thể hoàn tác việc này.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane không đọc được tệp văn bản đó.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>Đĩa đã đầy</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>Bản chụp và văn bản đã sao chép mới đang chờ chỗ trống trên đĩa. Chúng sẽ được giữ ngay khi có chỗ trở lại.</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>Bản chụp và văn bản đã sao chép đã được giữ</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>Đĩa đã có chỗ trống trở lại: những gì đang chờ đã được giữ.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>Thôi nổi</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>Nổi trên màn hình</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>Sửa ảnh…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>Cắt ngắn…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>Lưu ra Màn hình nền</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Bỏ ghim</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Ghim</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>Ghép %n ảnh…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>So sánh</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>Xuất thành báo cáo…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Rã nhóm</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>Gỡ khỏi dây đèn</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Chuyển vào Thùng rác</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>Gỡ tất cả bên trái</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>Gỡ tất cả bên phải</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>Chuyển sang dây đèn</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Dây đèn chính</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>Mở bằng vân tay</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>Mở bằng mật khẩu…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Sao chép dạng ảnh</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>Sao chép dạng tệp</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Sao chép chữ</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>Sao chép mô tả</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>Ẩn và sao chép</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>Làm đẹp…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>Làm đẹp và sao chép</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>Bỏ đánh dấu riêng tư</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>Đánh dấu riêng tư</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>Không lưu được tệp “%1”.</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>Không lưu được văn bản.</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>Không thể lưu văn bản trống.</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>Văn bản này không còn trong lịch sử bảng tạm.</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>mở khóa Orvane</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>hiện bản chụp riêng tư</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>Xuất vào đây</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane ghi một thư mục chứa report.md và các ảnh được đánh số.</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Báo cáo Orvane </translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>Bản chụp</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>Ghi chú giọng nói</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>Chữ trong ảnh</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>Không ghi được báo cáo.</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>Sông…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>Thắp lại trên dây đèn</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>Chuyển vào Thùng rác</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>Chụp cuộn</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>Chưa trao “%1” đi được: không tạo được bản sao đã bỏ thông tin vị trí và máy ảnh.</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1” không còn được chia sẻ với bạn</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>Các bản chụp của nó nằm trong giỏ. Không tệp nào bị xóa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>Dây đèn được chia sẻ cần một thư mục đám mây. Hãy chọn trong Cài đặt › Chung › Thư mục đám mây và để một dịch vụ đồng bộ chia sẻ nó cho các dây đèn luôn khớp nhau.</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>Từ một người trên dây đèn này</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Từ %1</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">Sao chép mã </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>Sao chép số tài khoản</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">Sao chép mã </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>Sao chép số tài khoản</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>Sao chép nội dung chuyển khoản</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>Thêm vào Lịch…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">Thắp lại lúc </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>Mở trong Bản đồ</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>Hành động</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>Không chuẩn bị được sự kiện cho Lịch.</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Hôm nay lúc %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Ngày mai lúc %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>Sau một giờ</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Tối nay, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Chiều nay, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Sáng mai, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Thứ Hai tới, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>Thắp lại…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>Khi tôi mở</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>Đèn lồng được ghim luôn sáng. Hãy bỏ ghim trước.</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>Đèn lồng này không còn trên dây đèn.</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">Đèn lồng sẽ thắp lại (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>Bản chụp riêng tư</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">Khi </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> mở</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>Dây đèn mới</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>Ví dụ “Công việc”, “Cá nhân” hoặc tên một dự án.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>Đổi tên dây đèn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>Xóa dây đèn “%1”?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>Các đèn lồng của nó chuyển sang Dây đèn chính. Không ảnh nào bị xóa.</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>Xóa dây đèn</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>Không chia sẻ được dây đèn: %1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>Không mở được ứng dụng e-mail nào.</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Tham gia dây đèn “%1” của tôi trong Orvane</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>Mở liên kết dưới đây để tham gia dây đèn “%1” trong Orvane:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane không chia sẻ được dây đèn này. </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Một người</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1 (đã mời)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>Chưa có ai tham gia.</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>Đã chia sẻ với %1.</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>Một số tệp của dây đèn này trong thư mục đám mây đã bị từ chối: không ai trên dây đèn ghi chúng, hoặc chúng đã bị thay đổi từ đó. Nhật ký của Orvane ghi tên từng tệp.</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1” đã được chia sẻ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>Quản lý thành viên…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>Dừng chia sẻ…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>Rời dây đèn…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>Dừng chia sẻ “%1”?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>Dây đèn vẫn ở trên máy tính này cùng các bản chụp. Với mọi người khác, nó biến mất và các bản chụp của nó vào giỏ của họ.</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Dừng chia sẻ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>Rời “%1”?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>Các bản chụp của nó vào giỏ. Không tệp nào bị xóa.</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>Rời dây đèn</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane không tham gia được dây đèn được chia sẻ này. </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>Dây đèn được chia sẻ</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>Tham gia “%1” do %2 chia sẻ?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>So sánh</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>Ảnh ghép</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>Ghép %n ảnh</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Dịch ảnh</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Văn bản đã ở sẵn bằng %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">Không thể dịch văn bản này sang %1</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Không dịch được ảnh này</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">Hiện bản gốc</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">Sao chép bản dịch</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Treo ảnh đã dịch</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">Dịch sang</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">Tự động</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">Đang tải ngôn ngữ…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Đã dịch sang %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">Không đọc được ảnh gốc.</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>Không cắt ngắn được bản ghi.</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane không dùng được micrô</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">Không có máy chủ âm thanh hay micrô nào phản hồi. Để ghi ghi chú giọng nói, hãy kiểm tra máy chủ âm thanh đang chạy và có micrô được kết nối.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">Để sau</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">Không phát được ghi chú giọng nói.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">Ghi chú (giữ V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">Dừng phát</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">Phát ghi chú</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">Sao chép ghi chú</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">Xóa ghi chú</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>Đã xóa sạch</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>Đang xóa sạch…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Báo cáo Orvane %1</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <comment>Lantern pill: %1 is the one-time code</comment>
        <translation>Sao chép mã %1</translation>
    </message>
    <message>
        <source>Copy Code %1</source>
        <comment>Smart action: %1 is the one-time code</comment>
        <translation>Sao chép mã %1</translation>
    </message>
    <message>
        <source>Light Again at %1</source>
        <comment>Smart action: %1 is the date and time</comment>
        <translation>Thắp lại lúc %1</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>Đèn lồng sẽ thắp lại (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>Khi %1 mở</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane không chia sẻ được dây đèn này. %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane không tham gia được dây đèn được chia sẻ này. Liên kết lời mời chưa đầy đủ.</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane không tham gia được dây đèn được chia sẻ này. %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Tối nay, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Chiều nay, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Sáng mai, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Thứ Hai tới, %1</translation>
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
        <translation>Mô hình ngôn ngữ không trả lời: không có gì phản hồi tại địa chỉ của nó.</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>Mô hình ngôn ngữ không trả lời: máy chủ của nó báo lỗi.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>Mô hình ngôn ngữ không trả lời: không đọc được câu trả lời của nó.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>Mô hình ngôn ngữ không trả lời: câu trả lời của nó trống.</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>Chưa hỏi mô hình ngôn ngữ: các ảnh này chứa văn bản riêng tư.</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>Câu trả lời</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>Ảnh %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>Đang xem qua các bản chụp của bạn…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>Những ảnh có thể chứa câu trả lời</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>Không có gì trong các bản chụp của bạn trả lời được câu này.</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>Ảnh gần nhất</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>Hỏi về điều gì đó trong các bản chụp, ví dụ “mật khẩu wifi hôm qua?”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>Kết thúc tìm kiếm bằng “?” rồi nhấn Enter</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Hỏi các bản chụp của bạn</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>Hãy bật nhận dạng chữ trước: câu trả lời đến từ chữ trong ảnh của bạn.</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>Mô hình ngôn ngữ tại %1 trả lời dựa trên tối đa sáu ảnh, các ảnh này được hiển thị. Câu hỏi của bạn và chữ trong những ảnh đó được gửi tới đó.</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>Mô hình ngôn ngữ trên máy tính này trả lời dựa trên tối đa sáu ảnh và hiển thị chúng. Không có gì rời khỏi máy tính này.</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>Hiện những ảnh có nhiều khả năng chứa câu trả lời nhất, kèm dòng khớp. Khi đã thiết lập mô hình ngôn ngữ, nó còn trả lời bằng một câu.</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>Ảnh cũ nhất trên dây đèn vào giỏ để lấy chỗ.</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>Treo lại lên dây đèn</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>Để nó trôi xuống sông ngay</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>Thả trôi xuống sông</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hôm qua</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>Đã tắt %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>Còn %n ngày</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>mỗi ảnh trôi xuống sông sau %n ngày</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>mỗi ảnh vào Thùng rác sau %n ngày</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln ảnh</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Ảnh đã tắt đèn</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Xem sông</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>Dọn sạch giỏ…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>Tìm trong giỏ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>Dây đèn đã đầy: khôi phục một ảnh sẽ tắt ảnh cũ nhất.</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>Giỏ trống.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Không có kết quả phù hợp.</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>Dọn sạch giỏ?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Ảnh trong các thư mục của Orvane vào Thùng rác, nơi bạn vẫn lấy lại được. Ảnh ở nơi khác vẫn ở nguyên chỗ.</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>Dọn sạch giỏ</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>Xóa vĩnh viễn ảnh của Orvane, bỏ qua Thùng rác</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>Xóa vĩnh viễn các ảnh này?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>Chúng sẽ không nằm trong Thùng rác và không thể lấy lại.</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Xóa vĩnh viễn</translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>Bộ nhận diện thương hiệu</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Dùng cho Shift-kéo và “Làm đẹp và sao chép”</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>Có sẵn: %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>Chọn trong Cài đặt › Công cụ.</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>Được giữ, không dùng: chỉ %n mẫu đầu tiên được dùng.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Xóa…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Mẫu mới</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n trên %1 mẫu</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>Shift-kéo một đèn lồng, hoặc chọn “Làm đẹp và sao chép”, để dùng mẫu đã chọn.</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Mẫu của tôi</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Bản sao %1</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Xóa mẫu</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Xóa mẫu “%1”?</translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>Sửa “%1”</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Các màu</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Hướng</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Xáo trộn</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Tranh vẽ</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>Lấy từ mỗi ảnh khi nó được làm đẹp.</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Lề</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Bán kính góc</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Đổ bóng</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>Độ mờ đục của logo</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Cỡ logo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Hình mờ</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>Tên hoặc trang web của bạn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Cỡ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bức ảnh</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>Một tệp PNG, tốt nhất là có nền trong suốt.</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>Báo cáo lỗi</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Các bước</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Mong đợi</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Thực tế</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Môi trường</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>Chụp tại</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>Ghi chú giọng nói</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>Báo cáo lỗi</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>Có gì không ổn?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Các bước</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Mong đợi</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>Điều nên xảy ra (không bắt buộc)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Thực tế</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>Điều đã xảy ra thay vào đó (không bắt buộc)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>Kèm thông tin máy tính, màn hình, ứng dụng và nơi chụp từng bản chụp</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Môi trường</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Sao chép Markdown</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>Lưu thư mục…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>Lưu HTML…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Lưu PDF…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>Bước %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>Đánh dấu chỗ thay đổi</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>Đang viết chú thích…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>Điều gì xảy ra ở bước này?</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>Khôi phục thiết lập chụp màn hình ban đầu?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Orvane đang giữ ảnh chụp màn hình của bạn: công cụ chụp màn hình lưu chúng vào thư mục của Orvane.</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Để Orvane giữ bản chụp thay cho thư mục ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>Bản chụp xuất hiện ngay trên dây đèn</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Dùng thư mục của Orvane</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Thư mục lưu</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>Sao chép mỗi ảnh chụp màn hình mới</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>Mỗi ảnh chụp màn hình được đưa vào bảng tạm ngay khi được treo, sẵn sàng để dán. Bản chụp riêng tư không bao giờ được sao chép.</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Bản ghi màn hình cũng được treo lên dây đèn</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>Giữ ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 ngày</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 ngày</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 ngày</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Giữ trong giỏ</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>Mở giỏ</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Ảnh đã tắt đèn</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Khôi phục…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Trả lại thiết lập chụp màn hình ban đầu</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>Công cụ chụp màn hình của bạn lại lưu vào thư mục nó đã dùng trước khi có Orvane.</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>Hiện có trong giỏ: %Ln ảnh</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>Bắt đầu…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Dừng theo dõi tất cả</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>Phản chiếu một phần màn hình và báo cho bạn khi chữ xuất hiện hoặc khi nó thay đổi.</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>Công cụ chụp</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Chụp cuộn…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>Chụp một trang dài bằng cách cuộn qua nó.</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>Đang theo dõi %n vùng</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Theo dõi một vùng màn hình…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Theo dõi vùng khác…</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardActionsSection</name>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>Treo ảnh đã sao chép</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>Một bản chụp được sao chép vào bảng tạm, hoặc một ảnh được sao chép trong ứng dụng khác, sẽ sáng lên trên dây đèn.</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Lưu lịch sử văn bản đã sao chép</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>Văn bản và mã màu hex, trên Dòng văn bản (%1). Văn bản có định dạng giữ nguyên định dạng.</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>Giữ liên kết đã sao chép</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>Mỗi địa chỉ web cùng trang web của nó, trên Dòng văn bản. Nhấp đúp để mở.</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>Mã hóa trên máy tính này</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>Chỉ trong bộ nhớ</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Lưu trữ lịch sử</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Số mục giữ lại</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Xóa…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Tạm dừng 15 phút</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>Khi đang chia sẻ màn hình.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Thêm ứng dụng…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>Trình quản lý mật khẩu đánh dấu mục là bí mật luôn được bỏ qua.</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Không bao giờ ghi từ</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>Tạm dừng 15 phút</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>Sao chép một đoạn văn bản, liên kết hay màu, nó sẽ được treo ở đây</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>lịch sử được giữ trên máy tính này</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>Đã bỏ qua %Ln mục từ trình quản lý mật khẩu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>Đồng bộ cần một thư mục đám mây. Hãy chọn trong Cài đặt › Chung › Thư mục đám mây, rồi bật lại đồng bộ.</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>Khoảng cách</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>Xuất PDF…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>Xuất GIF…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>Treo lên dây đèn</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>Tài liệu PDF (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>Ảnh GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>Vạch chia</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>Ảnh sau</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln điểm ảnh khác nhau</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>Ghi nhớ nơi chụp</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>Trang đang mở trong trình duyệt, hoặc cửa sổ và tài liệu của ứng dụng đang ở phía trước. “Quay lại nơi đã chụp” đưa bạn về đó, và tìm kiếm tìm được bản chụp theo trang, trang web hoặc tệp.</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>Cài đặt quyền riêng tư…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Quyền hạn</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>Ở bản chụp đầu tiên trong mỗi trình duyệt, Orvane hỏi liệu nó có được đọc trang hiện tại không; nếu bạn từ chối, chỉ tên ứng dụng được giữ. Tiêu đề cửa sổ và tài liệu của các ứng dụng khác chỉ được đọc khi bạn cho phép tự động dán, điều mà Orvane không bao giờ hỏi ở đây.</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Nơi chụp</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane chỉ đọc trang hiện tại của những trình duyệt bạn đã cho phép.</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>Chưa hỏi trình duyệt nào.</translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message>
        <source>Copy</source>
        <comment>Copied-text menu</comment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Open Link</source>
        <comment>Copied-text menu</comment>
        <translation>Mở liên kết</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Mở %n liên kết</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>Sửa…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>Thôi nổi</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>Nổi trên màn hình</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>Ghim</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>Bỏ ghim</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>Xóa khỏi lịch sử</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Xóa %Ln mục khỏi lịch sử</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>Xóa lịch sử…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>Hãy thử các từ như “tối”, “vuông”, “bóng mềm”, “trình duyệt”, “cực quang”.</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>Mô tả một kiểu…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>Chữ</translation>
    </message>
</context>
<context>
    <name>orvane::EditorShareButton</name>
    <message>
        <source>Share</source>
        <comment>Editor button</comment>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Không lưu được tệp “%1”.</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>Mở bằng…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>Gửi e-mail…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>Không khởi động được ứng dụng thư nào.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor share menu</comment>
        <translation>Sao chép</translation>
    </message>
</context>
<context>
    <name>orvane::EditorView</name>
    <message>
        <source>In this look the picture is made smaller: a look makes pictures of at most %1 pixels on the longer side and %2 megapixels.</source>
        <comment>Editor footer</comment>
        <translation>Ở kiểu này, bức ảnh được thu nhỏ: một kiểu tạo ra ảnh tối đa %1 điểm ảnh ở cạnh dài và %2 megapixel.</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>Ở đây bạn sửa một bản sao %1 × %2 điểm ảnh; Lưu, Sao chép và Chia sẻ tạo ảnh từ đủ %3 × %4 điểm ảnh của nó.</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>Hiện hoặc ẩn Làm đẹp</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>Biến thể</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>Xem bốn kiểu để chọn</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>Xoay trái</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>Xoay phải</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>Lật ngang</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>Lật dọc</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>Tỉ lệ</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>Tự do</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>Điểm ảnh</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>Bản gốc vẫn nguyên vẹn. Khi lưu, một tệp mới được tạo bên cạnh nó.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>Đang chuẩn bị chia sẻ…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>Đang lưu…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Không lưu được tệp “%1”.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>Đang sao chép…</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating capture</source>
        <translation>Bản chụp nổi</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>Bản chụp nổi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Đang dịch…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>Ghi chú nổi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>Dừng theo dõi</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — không tìm thấy; sẽ được theo dõi lại khi nó trở lại</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Thêm thư mục…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>Tối đa 3 thư mục, như thư mục của Flameshot hoặc một thư mục xuất. Gỡ một đèn lồng không bao giờ xóa tệp ở đó.</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Phát âm thanh khi có bản chụp mới</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Mỗi ngày một lần, Orvane hỏi nguồn cập nhật xem đã có phiên bản mới hơn chưa. Không có thông tin nào về bạn được gửi đi.</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>Bản dựng này chưa cấu hình nguồn cập nhật, nên chưa hỏi gì cả. Không có thông tin nào về bạn được gửi đi.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Tự động kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>Ở đầu</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>Ở chỗ cũ</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Vị trí đèn lồng được ghim</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>Đèn lồng được ghim</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Ẩn Orvane khỏi chia sẻ màn hình và ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>Không có trên màn hình nền này: mọi chương trình đều đọc được toàn bộ màn hình, nên không cửa sổ nào tránh được màn hình đang chia sẻ hay ảnh chụp màn hình. Trước khi chia sẻ màn hình, hãy bật “Che bản chụp cho đến khi trỏ vào” trong Quyền riêng tư; một màn hình phản chiếu màn hình này sẽ tự che chúng.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Sao chép lệnh</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Chế độ yên lặng</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>Không có gì ở đây tự làm theo công tắc không làm phiền của màn hình nền: một tập lệnh hoặc phím tắt của bạn bật chế độ yên lặng của Orvane bằng lệnh mà nút này sao chép, và tắt nó bằng cùng lệnh đó kết thúc bằng false false. Trong lúc đó, dây đèn không hạ xuống và lịch sử bảng tạm tạm dừng.</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Khi trình chiếu</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Đồng bộ đèn lồng được ghim qua thư mục đám mây</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Được giữ trong thư mục đám mây của bạn, do một dịch vụ đồng bộ như Syncthing chia sẻ. Mặc định tắt.</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>Chưa chọn: đồng bộ và dây đèn được chia sẻ đang tắt.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Thư mục đám mây</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>Tham gia ghim trong thư mục</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>Ghim của các máy tính khác của bạn</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>Tham gia các đèn lồng đã ghim mà các máy tính khác của bạn đang giữ trong thư mục này, để máy nào cũng giữ cùng các ghim đó.</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Đã tham gia: máy tính này giờ giữ cùng các đèn lồng đã ghim như các máy tính khác của bạn trong thư mục (máy tính khác: %1).</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Đã tham gia từ trước: máy tính này giữ cùng các đèn lồng đã ghim như các máy tính khác của bạn trong thư mục (máy tính khác: %1).</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>Chưa có máy tính nào khác giữ đèn lồng đã ghim trong thư mục này. Khi máy này đã đồng bộ, hãy tham gia từ các máy khác.</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>Chưa tham gia: các dây đèn chia sẻ của máy tính này mang tên riêng của nó trong thư mục, và tham gia sẽ bỏ chúng lại. Hãy ngừng chia sẻ chúng trước.</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>Chưa tham gia: thư mục đám mây chưa được chọn hoặc hiện không có.</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>Có nhiều người giữ đèn lồng đã ghim trong thư mục này: hãy chọn người là bạn.</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1 (máy tính: %2)</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>Địa chỉ e-mail</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Số thẻ</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Số điện thoại</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>Khóa API và mã truy cập (sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>Mật khẩu và khóa riêng</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Khuôn mặt</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>Nền chuyển sắc</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Nền trơn</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Bo góc và đổ bóng</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Nhận dạng chữ trên máy tính này</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>Tiếng Việt và tiếng Anh, chạy nền. Cần cho tìm kiếm và sao chép chữ.</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>Nối các dòng thành một đoạn khi sao chép chữ</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>Chữ trong ảnh</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>Gợi ý ẩn</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Làm mờ</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>Thanh đen</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>Ẩn bằng</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Ẩn thông tin nhạy cảm</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane chỉ gợi ý: không có gì bị ẩn cho đến khi bạn chọn “Ẩn và sao chép”. Tệp gốc không bao giờ thay đổi.</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Mẫu cho Shift-kéo và “Làm đẹp và sao chép”</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Tên lối tắt</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Chạy một lối tắt cho mỗi bản chụp mới</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Làm đẹp và tự động hóa</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>Tên một chương trình trong ~/.local/share/Orvane/Shortcuts, được chạy với bản chụp làm đầu vào: chẳng hạn để đổi tên nó, hoặc thêm chữ của nó vào một tệp ghi chú.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>Địa chỉ máy chủ</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Tên mô hình</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>Máy chủ có phản hồi không?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Chưa kiểm tra.</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>Mô hình ngôn ngữ</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>Một máy chủ tương thích OpenAI, như llama.cpp hoặc Ollama.</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>Tên mà máy chủ dùng để gọi mô hình.</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane nhận địa chỉ https, hoặc địa chỉ http trên máy tính này.</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>Không có địa chỉ: câu trả lời chỉ đến từ chữ trong ảnh của bạn.</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>Không có gì phản hồi tại địa chỉ này.</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>Không kết nối kịp tới máy chủ.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Máy chủ trả lời với lỗi %1.</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>Có thứ gì đó phản hồi ở đó, nhưng không phải một máy chủ tương thích OpenAI.</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>Máy chủ phản hồi nhưng không cung cấp mô hình nào tên “%1”.</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>Máy chủ phản hồi nhưng không cung cấp “%1”. Nó cung cấp %2.</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>Máy chủ phản hồi và cung cấp “%1”.</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>Máy chủ phản hồi.</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>Máy chủ phản hồi. Nó cung cấp %1.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>Bản dựng này không kiểm tra được máy chủ.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>Giống máy tính</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Khởi động lại ngay</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>Chưa được dịch: Orvane hiển thị văn bản bằng tiếng Anh.</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane sẽ chuyển ngôn ngữ khi mở lại.</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>Khởi động lại Orvane để chuyển ngôn ngữ?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane sẽ thoát và mở lại sau giây lát. Dây đèn và các mục ghim của bạn vẫn giữ nguyên.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>Khóa Orvane bằng vân tay</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>Khóa Orvane bằng mật khẩu</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>Khóa khi màn hình khóa, máy tính ngủ, trình bảo vệ màn hình bắt đầu và khi Orvane mở. Khi bị khóa, mọi bản chụp và văn bản đã sao chép đều bị che.</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>Máy tính này không có mật khẩu đăng nhập, nên không có gì để mở khóa.</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>Cũng khóa sau khi máy tính không hoạt động trong</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Mở khóa Orvane…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane đang bị khóa</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Khóa Orvane ngay</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>Với mô hình ngôn ngữ bạn đã thiết lập. Tiêu đề dùng để đặt tên tệp xuất; tìm kiếm hiểu “hôm qua” hay “tuần trước”.</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>Từ dòng chữ đầu tiên trong ảnh. Khi đã thiết lập mô hình ngôn ngữ, bản chụp còn có thêm một câu mô tả.</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Đặt tên và mô tả bản chụp</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Tìm bản chụp trong tìm kiếm trên máy</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>Chữ trong ảnh, tiêu đề và ứng dụng, trong chỉ mục trên máy tính này. Tắt đi sẽ gỡ chúng.</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>Kéo ra bản sao phù hợp cho từng ứng dụng</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>Tệp nhỏ hơn, không siêu dữ liệu cho trò chuyện và e-mail, có kích cỡ hợp với trợ lý AI. Trình quản lý tệp và ứng dụng thiết kế nhận bản gốc.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Trên máy tính này</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>Magnifier</source>
        <translation>Kính lúp</translation>
    </message>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>%1-nhấp vào màu thứ hai để so sánh</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>Độ tương phản %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>Chữ: AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>Chữ lớn: AA %1  AAA %2</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>Sửa văn bản</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>Để Orvane giữ ảnh chụp màn hình trong một thư mục riêng?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>Bản chụp xuất hiện trên dây đèn ngay khi bạn chụp, không còn đống tệp trong thư mục ảnh chụp màn hình. Muốn giữ một ảnh, chỉ cần kéo nó vào một thư mục.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Hiện nay</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>Nó thành thêm một tệp trong thư mục</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Với Orvane</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>Treo ngay ở đỉnh màn hình</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane thay đổi nơi công cụ chụp màn hình của bạn lưu ảnh. Thư mục cũ sẽ trở lại khi bạn tắt tùy chọn này hoặc thoát ứng dụng.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>Orvane không đọc được tệp văn bản đó.</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>Cần xác thực để %1</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Xác thực</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>Một hàng đợi dán chứa tối đa %n mục.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>Dán theo thứ tự</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>Thêm vào hàng đợi dán</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>Thêm %1 vào hàng đợi dán</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>Dừng hàng đợi dán (%1 trên %2)</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>Gỡ thông tin vị trí và thiết bị</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>Bản sao, nội dung chia sẻ và những gì kéo vào ứng dụng khác đi ra mà không có GPS, mẫu máy ảnh hay số sê-ri. Trình quản lý tệp, Màn hình nền và Thùng rác nhận tệp gốc.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Chia sẻ</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>Báo cáo</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Sao chép báo cáo</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>Bản chụp có mật khẩu, khóa hoặc số thẻ là riêng tư</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>Do tính năng nhận dạng chữ trên máy tính này phát hiện. Bản chụp riêng tư luôn bị che, chỉ mở được bằng mật khẩu hoặc vân tay của bạn, và không bao giờ đến tìm kiếm trên máy, thư mục đám mây hay các trợ lý.</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>Bản chụp trong các ứng dụng này là riêng tư</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Thêm ứng dụng…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>Đánh dấu bất kỳ bản chụp nào bằng L trên dây đèn hoặc Đánh dấu riêng tư trong menu của nó.</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Bản chụp riêng tư</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>Đã dán, ẩn %n bí mật</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>Đã sao chép, ẩn %n bí mật</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Đã dán</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>Đã sao chép · %1 để dán</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hôm qua</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>Để bản chụp hết hạn trôi xuống sông</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>Thay vì vào Thùng rác, ảnh rời khỏi giỏ được giữ trong thư mục Archive của Orvane, nơi bạn vẫn tìm được chúng.</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Sông</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 tháng</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 năm</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Mãi mãi</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>Giữ trên sông</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>Bản chụp cũ hơn vào Thùng rác.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Xem sông</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>Hiện có trên sông: …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>Hiện có trên sông: %Ln bản chụp · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln ảnh</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>mỗi ảnh vào Thùng rác sau một năm</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>mỗi ảnh vào Thùng rác sau 3 tháng</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>giữ mãi mãi</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>mỗi ảnh vào Thùng rác sau %n ngày</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Biểu đồ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Sông</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>Tìm trên sông, hay đặt một câu hỏi?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>Ảnh rời khỏi giỏ sẽ vào Thùng rác. Hãy bật sông để giữ chúng ở đây.</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>Dòng sông lặng yên</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>Ảnh rời khỏi giỏ trôi xuống đây thay vì vào Thùng rác. Hãy tìm chúng, kéo chúng ra hoặc thắp lại chúng trên dây đèn.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Không có kết quả phù hợp.</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>Sông</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>Đã bình chọn</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Bình chọn</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>Rút lại phiếu bầu</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>Bình chọn cho tính năng này</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>Ra mắt trong %1</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>Dự kiến cho %1</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>Được yêu cầu nhiều</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>Có người quan tâm</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>Mức quan tâm: %1 trên 3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>Chưa thiết lập dịch vụ lộ trình nào. Địa chỉ của nó được ghi trong %1, dưới dạng dòng roadmapServer=https://… trong mục [General] (http thường chỉ dùng trên máy tính này); lộ trình sẽ hiện khi Orvane mở lại.</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>Địa chỉ lộ trình %1 bị từ chối: chỉ https, hoặc http thường trên máy tính này, mới được mang khóa định danh của máy tính này. Nó được đặt trong %2.</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>Lộ trình cần một chùm khóa để giữ khóa định danh của máy tính này, nhưng ở đây không có chùm khóa nào phản hồi.</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>Đang chờ chùm khóa cấp khóa định danh của máy tính này…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>Chùm khóa không cấp khóa định danh nào cho máy tính này, nên không hiển thị được lộ trình. Lời nhắc của nó đã bị đóng hoặc bỏ qua không trả lời, hoặc chùm khóa vẫn bị khóa.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>Trong lộ trình: %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>Trong lộ trình</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>Hiện chưa có kế hoạch</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>Điều gì sẽ khiến Orvane tốt hơn cho bạn?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>Một tính năng, một thay đổi, điều gì đó cản trở bạn…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>Kèm phiên bản ứng dụng và hệ thống</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>Cảm ơn bạn! Góp ý của bạn đã được gửi.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>Số góp ý còn lại hôm nay: %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>Góp ý của bạn</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>Bạn chưa góp ý gì.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>Mục</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Lộ trình</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Nhật ký phát triển</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Góp ý</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Tải lại</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Hãy bình chọn điều bạn muốn Orvane làm tiếp theo. Phiếu bầu được giữ cùng một dạng đã xáo trộn của khóa định danh máy tính này, không bao giờ là chính khóa đó.</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>Lộ trình chưa có gì.</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>Chưa có bài viết nào.</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane không biết nó lưu vào đâu.</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>Chọn thư mục của nó…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>Đang theo dõi</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Theo dõi</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>Ứng dụng chụp màn hình trên máy tính này</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>Chụp cuộn</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>Đang chụp trong khi cuộn… %1 để kết thúc, %2 để hủy</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>Hãy cuộn trang ngay… %1 để kết thúc, %2 để hủy</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n khung hình · %1 px · %2 để kết thúc, %3 để hủy</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>Hãy cuộn chậm hơn một chút để mỗi bước chồng lên bước trước</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>Không có gì trong vùng này chuyển động khi bạn cuộn</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>Xem trước bản chụp cuộn</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane không đọc được phần này của màn hình, nên việc chụp cuộn đã kết thúc.</translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>Bỏ qua</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Tìm thấy %n e-mail</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Tìm thấy %n mục nhạy cảm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Đã ẩn %n e-mail</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Đã ẩn %n mục nhạy cảm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Cài đặt Orvane</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Không có kết quả</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>Ẩn bí mật khi chia sẻ tới trò chuyện và AI</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>Mật khẩu, khóa riêng, khóa API và mã truy cập được ẩn trên bản sao gửi tới một cuộc trò chuyện, e-mail hoặc trợ lý AI, bằng cách kéo hoặc dán nhanh.</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>Lá chắn bí mật</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>Giữ %1 khi kéo để gửi bản gốc. Trình quản lý tệp, Màn hình nền và các ứng dụng thiết kế luôn nhận bản gốc; địa chỉ e-mail và số điện thoại không bao giờ bị ẩn.</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>Gỡ phím tắt</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>Nhấn một phím tắt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Đổi…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Đổi phím tắt</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>Nhấn Esc để hủy, Delete để gỡ một phím tắt. Phím tắt hoạt động ở mọi nơi mà không cần quyền nào.</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>Dán giúp tôi</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>Gửi %1 sau khi bạn chọn. Nếu máy chủ X không có phần mở rộng XTest, bản chụp chỉ được sao chép.</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>Trên dây đèn</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>tối đa %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>không siêu dữ liệu</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>ẩn %n bí mật</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · không vị trí hay thiết bị</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · tệp gốc</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>Thắp ngay</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message>
        <source>Strip</source>
        <translation>Dây đèn</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Ẩn dây đèn</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Hiện dây đèn</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>Tìm trên dây đèn…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Treo lại</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Gỡ tất cả</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>Giỏ…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>Cách dây đèn hoạt động</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>Hạ dây đèn khi</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>Trỏ vào đỉnh màn hình</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>Có bản chụp mới</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>Cả trên ứng dụng toàn màn hình</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>Vuốt xuống từ đỉnh màn hình</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>Vừa màn hình</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>Giữ trên dây đèn</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>Cỡ đèn lồng</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Dây đèn chính</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>Dây đèn mới…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>Quản lý dây đèn…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Dây đèn</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Đổi…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Gỡ phím tắt</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>Phóng to khi di chuột qua</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>Gỡ xuống sau khi kéo vào một ứng dụng</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>Giữ ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>Bản chụp xuất hiện ngay và ở trong thư mục riêng của Orvane, không phải thư mục ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>Mở thư mục bản chụp</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Thêm thư mục…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>Theo dõi thêm thư mục</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>Sao chép mỗi ảnh chụp màn hình mới</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Chụp cuộn…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>Dừng theo dõi “%1”</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>Treo những gì bạn sao chép</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Lịch sử bảng tạm</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>Che bản chụp</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Mở khóa Orvane…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Khóa Orvane ngay</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>Xóa sạch mọi thứ</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Kiểm tra cập nhật…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>Lộ trình và ý tưởng…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Báo cáo sự cố…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Giới thiệu Orvane</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>%Ln ảnh trên dây đèn</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>Dây đèn trống</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Thoát Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>Tìm…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>Hiện có trên dây đèn</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Tìm trong ảnh…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>Tìm trong ảnh…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Biểu đồ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>Gồm cả giỏ</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Văn bản thuần</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>Tìm ảnh và văn bản đã sao chép</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Tìm chữ trong ảnh</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln kết quả</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>đã chọn</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>Khi hoạt ảnh bị tắt trong cài đặt màn hình nền, bản chụp xuất hiện ngay tại móc treo và không có gì đung đưa. Khi bật chế độ tiết kiệm điện, dây đèn đứng yên trừ khi bạn chạm vào nó.</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Hạ dây đèn khi trỏ vào đỉnh màn hình</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Hạ dây đèn một lát khi có bản chụp mới</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Báo bản chụp mới ở phần khuyết màn hình</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>Bản chụp bay vào phần khuyết, nơi nó hiện ra trong giây lát, thay vì dây đèn hạ xuống.</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Hiện cả trên ứng dụng toàn màn hình</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>Vuốt xuống từ đỉnh màn hình để hạ dây đèn</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>Hai ngón tay trên bàn di chuột, với con trỏ ở đỉnh màn hình; vuốt lên để kéo nó lên.</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>Gỡ đèn lồng khỏi dây đèn sau khi kéo nó vào một ứng dụng</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>Nó chờ trong giỏ; %1 treo nó lại. Đèn lồng được ghim vẫn ở lại.</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Phím tắt để hiện hoặc ẩn dây đèn</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>Hiện dây đèn</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Cỡ đèn lồng</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Số đèn lồng giữ lại</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Vừa màn hình</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln ảnh</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Hiệu ứng khi chụp</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>Bay lên</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Phát âm thanh khi có bản chụp mới</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>Phóng to khi di chuột qua</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>Đặt con trỏ lên một đèn lồng hoặc thẻ văn bản để xem nó phóng to ở giữa màn hình.</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Gộp các bản chụp liên tiếp</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>Các bản chụp từ cùng một ứng dụng cách nhau dưới 90 giây được treo thành một; trỏ vào để xòe chúng ra.</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Ánh sáng theo mùa</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Đỏ ấm hơn dịp Tết, vàng trăng dịp Trung thu</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>Dây đèn mới…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Đổi tên…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Xóa dây đèn…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>Chia sẻ…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>Chia sẻ dây đèn…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>Chia sẻ “%1”</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>Những người mở lời mời này trong Orvane sẽ tham gia dây đèn và thấy những gì được treo trên đó. Thư mục đám mây giữ dây đèn ở dạng niêm phong: chỉ ai có liên kết mới đọc được, nên chỉ gửi nó cho những người bạn mời.</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>Mời qua e-mail… sao chép liên kết và mở một thư mới không kèm liên kết: hãy dán liên kết vào thư. Liên kết không bao giờ được trao cho chương trình thư, vì các tài khoản khác trên máy tính này đọc được dòng lệnh của nó.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>Mời qua e-mail…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>Sao chép liên kết mời</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>Không chia sẻ được dây đèn: %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln ảnh</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>Dây đèn mới…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>Bản chụp trong một ứng dụng đã gán sẽ vào dây đèn của nó. Chuyển đổi bằng %1.</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Dây đèn</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Dây đèn chính</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, %Ln ảnh</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Đang hiện</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Thêm ứng dụng…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Đổi tên…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>Xóa dây đèn…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>Đèn lồng từ dây đèn đã xóa sẽ chuyển về đây.</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>Chưa gán ứng dụng nào</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>Từ ảnh</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>Chuyển sắc %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>Lưới màu</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>Màu chính</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>Màu kết thúc</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>Màu nhấn</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>Các màu</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>Hướng</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>Xáo trộn</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>Vẽ phong cảnh với cách sắp đặt khác</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>Màu tùy chọn</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>Tùy chọn</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>Mạng xã hội</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>Khi kích thước rộng hơn hoặc cao hơn ảnh.</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>Cân bằng lề</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>Cắt bớt khoảng trống để các cạnh đối diện bằng nhau.</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>Lề trong</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>Lề</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>Bán kính góc</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>Đổ bóng</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>Độ đậm</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>Độ mềm</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>Hướng sáng</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>Viền mảnh</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>Studio frame</comment>
        <translation>Chất liệu</translation>
    </message>
</context>
<context>
    <name>orvane::StudioLooksRow</name>
    <message>
        <source>Default</source>
        <comment>Studio look</comment>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>Kiểu</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>Không</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>Bạn có thể giữ tối đa 6 kiểu. Hãy xóa một kiểu trong trình chỉnh sửa hoặc trong Cài đặt › Công cụ trước.</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>Kiểu của tôi</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>Chọn bức ảnh…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>Mô tả một khung cảnh</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>Grand Canyon lúc bình minh</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground không vẽ được khung cảnh này. Hãy thử từ khác.</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>Được Image Playground vẽ trên máy tính này. Không có gì được tải lên.</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>Khung cảnh %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>Khung</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>Khung vẽ</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>Chuyển sắc</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>Tranh vẽ</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>Các màu</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>Bức ảnh</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Dùng cho Shift-kéo</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>Shift-kéo một đèn lồng, hoặc chọn “Làm đẹp và sao chép”, để dùng kiểu bạn đặt ở đây.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>Dịch ảnh</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>Văn bản đã ở sẵn bằng %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>Không thể dịch văn bản này sang %1</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>Không dịch được ảnh này</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>Hiện bản gốc</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>Sao chép bản dịch</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>Treo ảnh đã dịch</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>Dịch sang</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>Đang tải ngôn ngữ…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>Đã dịch sang %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>Không đọc được ảnh gốc.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>Dịch ảnh sang</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>T trên dây đèn, hoặc Dịch trên một đèn lồng nổi. Tự động dùng ngôn ngữ của Orvane, và tiếng Anh cho văn bản đã ở sẵn ngôn ngữ đó. Apertium dịch trên máy tính này.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>Khoảng cắt</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>Cắt ngắn “%1”</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Cắt ngắn</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>(đã cắt ngắn)</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>Bản ghi này không phát được, nên không thể cắt ngắn.</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>Bản ghi này không phát được, nên không thể cắt ngắn: %1</translation>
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
        <translation>Các thiết lập này không có trong bản dựng này.</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>Biến tấu</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>Biến tấu</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>Biến thể</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>Xáo trộn</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>Di chuột để xem trước · Nhấp để dùng · Biến tấu để khám phá quanh một kiểu</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>Phím tắt %1, hoặc Che bản chụp trong menu của biểu tượng Orvane.</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Che bản chụp cho đến khi trỏ vào</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>Mọi đèn lồng và văn bản đã sao chép đều hiện mờ. Đặt con trỏ lên một mục để xem nó; các mục khác vẫn bị che.</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>Che khi màn hình được chia sẻ hoặc phản chiếu</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>Màn hình nền này không biết khi nào một cuộc gọi chia sẻ màn hình của bạn hay khi nào đang quay màn hình, nên chỉ một màn hình phản chiếu màn hình này mới tự bật màn che.</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>Màn che</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane không dùng được micrô</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>Không có máy chủ âm thanh hay micrô nào phản hồi. Để ghi ghi chú giọng nói, hãy kiểm tra máy chủ âm thanh đang chạy và có micrô được kết nối.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>Không phát được ghi chú giọng nói.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>Ghi chú (giữ V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Dừng phát</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>Phát ghi chú</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>Sao chép ghi chú</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Xóa ghi chú</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Theo dõi một vùng màn hình…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>Đang theo dõi %n vùng</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Theo dõi vùng khác…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Dừng theo dõi tất cả</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane theo dõi tối đa %n vùng cùng lúc.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>Hãy đóng một vùng đang theo dõi trước.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane không theo dõi được vùng này: không đọc được màn hình của nó. Hãy kiểm tra màn hình vẫn được kết nối, rồi thử lại.</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>Đang theo dõi · một khung hình mỗi 2 giây ở chế độ tiết kiệm điện</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>Đang theo dõi · %n khung hình mỗi giây · Esc để dừng</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>“%1” đã xuất hiện</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>Vùng theo dõi đã thay đổi</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>trong %1</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">Vùng theo dõi</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>Vùng theo dõi %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>Vùng màn hình được theo dõi</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>Đã dừng: không còn đọc được màn hình. Hãy đóng và theo dõi lại.</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>Khung hình mỗi giây</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Theo dõi một vùng màn hình… trong menu của biểu tượng Orvane phản chiếu một phần màn hình và báo cho bạn khi chữ xuất hiện hoặc khi nó thay đổi. Ở chế độ tiết kiệm điện, nó đọc một khung hình mỗi 2 giây.</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Vùng theo dõi</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>Thông báo khi chữ này xuất hiện…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>Thông báo khi vùng thay đổi</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>Chụp khi thông báo</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>Xóa sạch</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>Xóa sạch ngay</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>Chuyển các dây đèn, giỏ và bản chụp đã hoãn vào Thùng rác, đồng thời xóa văn bản đã sao chép. Bản chụp được ghim và dòng sông vẫn giữ nguyên. %1 làm việc này từ bất cứ đâu, có 5 giây để hoàn tác.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Xóa sạch mọi thứ</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>Bản chụp riêng tư vào Thùng rác sau</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>Tính từ khi bản chụp trở thành riêng tư. Các bản được ghim vẫn ở lại.</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Không đưa Orvane vào bản sao lưu</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>Bản chụp, mục ghim, dòng sông và cơ sở dữ liệu không được sao lưu. Thư mục ảnh chụp màn hình của hệ thống không bị ảnh hưởng.</translation>
    </message>
</context>
</TS>
