<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
<context>
    <name>AnnotationChip</name>
    <message>
        <source>İmza</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Karartma alanı</source>
        <translation>Redaction area</translation>
    </message>
    <message>
        <source>Eklenti</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Küçült</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Büyüt</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Kivora açılamadı: “%1” klasörü bu kullanıcının değil.</source>
        <translation>Kivora could not start: the folder “%1” does not belong to this user.</translation>
    </message>
    <message>
        <source>Klasörü silip yeniden dene ya da oturumun XDG_RUNTIME_DIR klasörünü ayarla.</source>
        <translation>Delete the folder and try again, or set your session&apos;s XDG_RUNTIME_DIR folder.</translation>
    </message>
</context>
<context>
    <name>BatchUnit</name>
    <message>
        <source>Sıkıştır</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Metni tanı (OCR)</source>
        <translation>Recognize text (OCR)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Seviye</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Başlat</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CompressUnit</name>
    <message>
        <source>Gri tonlamaya çevir (daha küçük)</source>
        <translation>Convert to grayscale (smaller)</translation>
    </message>
    <message>
        <source>Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen korunur. Çıktı “-kucuk” ekiyle yanına yazılır.</source>
        <translation>Text and drawings stay vector; only images get smaller. If the result comes out larger, the original is kept as it is. The output is written beside it with the “-small” suffix.</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>Compress</translation>
    </message>
</context>
<context>
    <name>DocModel</name>
    <message>
        <source>Adsız</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Metin tanınıyor…</source>
        <translation>Recognizing text…</translation>
    </message>
    <message>
        <source>Bütün sayfalarda zaten metin var.</source>
        <translation>Every page already has text.</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.</source>
        <translation>
            <numerusform>Added a text layer to %1 page. It can now be searched and copied.</numerusform>
            <numerusform>Added a text layer to %1 pages. They can now be searched and copied.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filigran eklendi</source>
        <translation>Watermark added</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Paylaşmadan önce kaydet.</source>
        <translation>Save before sharing.</translation>
    </message>
    <message>
        <source>Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir.</source>
        <translation>Choose the PDFs or images to insert; they go after the selected page.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.</source>
        <translation>Redactions are applied only when the document is saved; the marked areas are visible in this output.</translation>
    </message>
    <message>
        <source>Karartmalar kalıcı olarak uygulansın mı?</source>
        <translation>Apply the redactions permanently?</translation>
    </message>
    <message numerus="yes">
        <source>İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.</source>
        <translation>
            <numerusform>Text and images under the %1 marked area are deleted, and its page becomes an image. This cannot be undone. If you like, first make a copy with “Save As”.</numerusform>
            <numerusform>Text and images under the %1 marked areas are deleted, and those pages become images. This cannot be undone. If you like, first make a copy with “Save As”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Karart ve Kaydet</source>
        <translation>Redact and Save</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Karartma uygulanamadı; belge kaydedilmedi.</source>
        <translation>The redaction could not be applied; the document was not saved.</translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Karartmalar uygulanıyor…</source>
        <translation>Applying redactions…</translation>
    </message>
</context>
<context>
    <name>DocSession</name>
    <message>
        <source>Taşı</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>İşlem yapılamadı; belge olduğu gibi kaldı.</source>
        <translation>The operation failed; the document was left as it was.</translation>
    </message>
    <message>
        <source>Döndür</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Belgede en az bir sayfa kalmalı.</source>
        <translation>A document must keep at least one page.</translation>
    </message>
    <message>
        <source>Sayfa Sil</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>Sayfa Taşı</source>
        <translation>Move Page</translation>
    </message>
    <message>
        <source>Sayfa Ekle</source>
        <translation>Insert Pages</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa eklendi</source>
        <translation>
            <numerusform>%1 page inserted</numerusform>
            <numerusform>%1 pages inserted</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>PDF&apos;i buraya bırak ya da açmak için tıkla</source>
        <translation>Drop a PDF here or click to open one</translation>
    </message>
    <message>
        <source>Resim bırakırsan PDF&apos;e çevrilir. Her şey bu bilgisayarda kalır; internet gerekmez.</source>
        <translation>Drop images and they become a PDF. Everything stays on this computer; no internet needed.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>“%1” bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>“%1” was not found. For a scanned document, run OCR first.</translation>
    </message>
    <message>
        <source>Bul</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Belgede aranacak metin</source>
        <translation>Text to find in the document</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Dosya Yöneticisi Eylemleri</source>
        <translation>File Manager Actions</translation>
    </message>
    <message>
        <source>PDF&apos;e sağ tıkla: Kivora ile Birleştir, Sıkıştır, Metni Tanı</source>
        <translation>Right-click a PDF: Merge, Compress, Recognize Text with Kivora</translation>
    </message>
    <message>
        <source>KDE, GNOME Dosyalar (Betikler) ve Nemo&apos;nun sağ tık menüsünde görünür. Bunlar ~/.local/share içindeki küçük dosyalardır; kapatınca silinir.</source>
        <translation>They appear in the right-click menu of KDE, GNOME Files (Scripts) and Nemo. They are small files in ~/.local/share; turning this off deletes them.</translation>
    </message>
    <message>
        <source>PDF&apos;ler için varsayılan uygulama</source>
        <translation>Default application for PDFs</translation>
    </message>
    <message>
        <source>%1, PDF&apos;lerde “Birlikte Aç” menüsünde her zaman görünür. Varsayılan uygulama yalnızca sen bu düğmeye basarsan değişir.</source>
        <translation>%1 always appears in the “Open With” menu for PDFs. The default application changes only if you press this button.</translation>
    </message>
    <message>
        <source>Yönet…</source>
        <translation>Manage…</translation>
    </message>
    <message>
        <source>İmzalar</source>
        <translation>Signatures</translation>
    </message>
    <message>
        <source>Gizlilik</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Belgelerin hiçbir sunucuya gönderilmez. OCR, sıkıştırma ve şifreleme tamamen bu bilgisayarda yapılır; tek ağ isteği güncelleme denetimidir.</source>
        <translation>Your documents are never sent to any server. OCR, compression and encryption happen entirely on this computer; the only network request is the update check.</translation>
    </message>
    <message>
        <source>Şu an: %1</source>
        <translation>Currently: %1</translation>
    </message>
    <message>
        <source>PDF görüntüleyiciye geri ver</source>
        <translation>Give back to the PDF viewer</translation>
    </message>
    <message>
        <source>%1 uygulamasına geri ver</source>
        <translation>Give back to %1</translation>
    </message>
    <message>
        <source>%1 olsun</source>
        <translation>Make %1 the default</translation>
    </message>
    <message numerus="yes">
        <source>%1 kayıtlı imza · yalnızca bu bilgisayarda</source>
        <translation>
            <numerusform>%1 saved signature · on this computer only</numerusform>
            <numerusform>%1 saved signatures · on this computer only</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintChip</name>
    <message>
        <source>Bitti</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Araçlar</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Son açılanlar</source>
        <translation>Recent</translation>
    </message>
</context>
<context>
    <name>ImagesToPdfUnit</name>
    <message>
        <source>Resimleri buraya sürükle</source>
        <translation>Drag images here</translation>
    </message>
    <message>
        <source>A4 sayfaya yerleştir (yatay resimler yatay sayfa)</source>
        <translation>Place on A4 pages (landscape images on landscape pages)</translation>
    </message>
    <message>
        <source>Kapalıysa her sayfa resmin kendi boyutunda olur.</source>
        <translation>When off, each page has the image&apos;s own size.</translation>
    </message>
    <message>
        <source>PDF Yap</source>
        <translation>Make PDF</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Beklenmeyen bir hata oluştu.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
</context>
<context>
    <name>JobRowLine</name>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Dosya yöneticisinde göster</source>
        <translation>Show in file manager</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>The file manager could not be opened. File: %1</translation>
    </message>
</context>
<context>
    <name>JobsWindowView</name>
    <message>
        <source>Durdur</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Sistem dili</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Yeni dil, Kivora yeniden açılınca geçerli olur.</source>
        <translation>The new language takes effect when Kivora restarts.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>Ayarlar…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Kivora&apos;dan Çık</source>
        <translation>Quit Kivora</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Başlangıç Penceresi</source>
        <translation>Start Window</translation>
    </message>
    <message>
        <source>Aç…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Son Açılanlar</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Farklı Kaydet…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Paylaş…</source>
        <translation>Share…</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Düzen</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Bul…</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>Sonrakini Bul</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Öncekini Bul</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Sayfa Kenar Çubuğu</source>
        <translation>Page Sidebar</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Sayfaya Sığdır</source>
        <translation>Fit to Page</translation>
    </message>
    <message>
        <source>Gerçek Boyut</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Tek Sayfa</source>
        <translation>Single Page</translation>
    </message>
    <message>
        <source>İki Sayfa</source>
        <translation>Two Pages</translation>
    </message>
    <message>
        <source>Sayfa</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>Sayfayı Sil</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>Insert Pages from Another PDF…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>Save Selected Pages as a Separate PDF…</translation>
    </message>
    <message>
        <source>Önceki Sayfa</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Sonraki Sayfa</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>Manage Signatures…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>Recognize Text (OCR)</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>Find and Redact Sensitive Data…</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>%1 Web Sayfası</source>
        <translation>%1 Website</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>The file manager could not be opened. File: %1</translation>
    </message>
</context>
<context>
    <name>MergeUnit</name>
    <message>
        <source>Birleştir</source>
        <translation>Merge</translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>-birlesik</source>
        <translation>-merged</translation>
    </message>
    <message>
        <source>-kucuk</source>
        <translation>-small</translation>
    </message>
    <message>
        <source>-ocr</source>
        <translation>-ocr</translation>
    </message>
    <message>
        <source>-sifreli</source>
        <translation>-protected</translation>
    </message>
    <message>
        <source>-sifresiz</source>
        <translation>-unlocked</translation>
    </message>
    <message>
        <source>-filigranli</source>
        <translation>-watermarked</translation>
    </message>
    <message>
        <source>%1 parçaları</source>
        <translation>%1 parts</translation>
    </message>
    <message>
        <source>%1 resimleri</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>Belge</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>OcrUnit</name>
    <message>
        <source>Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı eklenir. Çıktı “-ocr” ekiyle yanına yazılır.</source>
        <translation>Turkish and English text is recognized. The page looks the same; an invisible text layer is added on top. The output is written beside it with the “-ocr” suffix.</translation>
    </message>
    <message>
        <source>Metni Tanı</source>
        <translation>Recognize Text</translation>
    </message>
</context>
<context>
    <name>PDFOps</name>
    <message>
        <source>Yüksek kalite</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>220 dpi · baskıya uygun</source>
        <translation>220 dpi · good for printing</translation>
    </message>
    <message>
        <source>Dengeli</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>150 dpi · e-posta ve e-Devlet yüklemesi için</source>
        <translation>150 dpi · for e-mail and e-government uploads</translation>
    </message>
    <message>
        <source>Küçük</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>120 dpi · ekranda okumak için</source>
        <translation>120 dpi · for reading on screen</translation>
    </message>
    <message>
        <source>En küçük</source>
        <translation>Smallest</translation>
    </message>
    <message>
        <source>96 dpi · boyut sınırı çok darsa</source>
        <translation>96 dpi · if the size limit is very tight</translation>
    </message>
    <message>
        <source>T.C. kimlik numaraları</source>
        <translation>Turkish ID numbers</translation>
    </message>
    <message>
        <source>IBAN&apos;lar</source>
        <translation>IBANs</translation>
    </message>
    <message>
        <source>Telefon numaraları</source>
        <translation>Phone numbers</translation>
    </message>
    <message>
        <source>E-posta adresleri</source>
        <translation>E-mail addresses</translation>
    </message>
    <message>
        <source>Metin tanınamadı.</source>
        <translation>No text could be recognized.</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>“%1” could not be opened; the PDF may be damaged or unsupported.</translation>
    </message>
    <message>
        <source>“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.</source>
        <translation>“%1” is password-protected. Remove its password first, or open the document and enter the password.</translation>
    </message>
    <message>
        <source>“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.</source>
        <translation>“%1” could not be saved. Make sure you have permission to write to the folder.</translation>
    </message>
    <message>
        <source>Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10</source>
        <translation>Could not read the page range: “%1”. Example: 1-3, 5, 8-10</translation>
    </message>
    <message>
        <source>İşlenecek sayfa yok.</source>
        <translation>There are no pages to process.</translation>
    </message>
    <message>
        <source>Parola yanlış.</source>
        <translation>Wrong password.</translation>
    </message>
    <message>
        <source>Bu belgede parola yok.</source>
        <translation>This document has no password.</translation>
    </message>
</context>
<context>
    <name>PageCanvas</name>
    <message>
        <source>Bu bağlantı açılsın mı?</source>
        <translation>Open this link?</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Not ekle</source>
        <translation>Add Note</translation>
    </message>
    <message>
        <source>Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur.</source>
        <translation>The note shows as a small icon on the page; hover over it to read it.</translation>
    </message>
    <message>
        <source>Metin ekle</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>Sayfaya yazılacak metin.</source>
        <translation>Text to write on the page.</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>PageSidebar</name>
    <message>
        <source>Sola döndür</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>Sağa döndür</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten sayfa ekle</source>
        <translation>Insert pages from another PDF</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>Sonrasına PDF Ekle…</source>
        <translation>Insert PDF After…</translation>
    </message>
    <message>
        <source>Ayrı PDF Olarak Kaydet…</source>
        <translation>Save as a Separate PDF…</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Belgeyi açmak için parolasını gir.</source>
        <translation>Enter the password to open the document.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Parola yanlış. Yeniden dene.</source>
        <translation>Wrong password. Try again.</translation>
    </message>
    <message>
        <source>“%1” parolalı</source>
        <translation>“%1” is password-protected</translation>
    </message>
</context>
<context>
    <name>PdfToImagesUnit</name>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Biçim</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>72 dpi · ekran</source>
        <translation>72 dpi · screen</translation>
    </message>
    <message>
        <source>150 dpi · genel</source>
        <translation>150 dpi · general</translation>
    </message>
    <message>
        <source>300 dpi · baskı</source>
        <translation>300 dpi · print</translation>
    </message>
    <message>
        <source>Çözünürlük</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Birlikte Aç</source>
        <translation>Open With</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>E-posta ile Gönder</source>
        <translation>Send by E-mail</translation>
    </message>
    <message>
        <source>Yolu Kopyala</source>
        <translation>Copy Path</translation>
    </message>
</context>
<context>
    <name>ProtectUnit</name>
    <message>
        <source>Açılış parolası</source>
        <translation>Opening password</translation>
    </message>
    <message>
        <source>Parola (yeniden)</source>
        <translation>Password (again)</translation>
    </message>
    <message>
        <source>Parolalar aynı değil.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>Sahip parolası (isteğe bağlı; izinleri değiştirmek için)</source>
        <translation>Owner password (optional; to change permissions)</translation>
    </message>
    <message>
        <source>Yazdırmaya izin ver</source>
        <translation>Allow printing</translation>
    </message>
    <message>
        <source>Metin kopyalamaya izin ver</source>
        <translation>Allow copying text</translation>
    </message>
    <message>
        <source>AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz.</source>
        <translation>AES encryption. If you forget the password, the document cannot be opened; Kivora never stores the password anywhere.</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>Add Password</translation>
    </message>
    <message numerus="yes">
        <source>Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).</source>
        <translation>
            <numerusform>The password is too long: at most %1 byte (letters such as ç, ğ, ş count as two bytes).</numerusform>
            <numerusform>The password is too long: at most %1 bytes (letters such as ç, ğ, ş count as two bytes).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>Kivora ile Birleştir</source>
        <translation>Merge with Kivora</translation>
    </message>
    <message>
        <source>Kivora ile Sıkıştır</source>
        <translation>Compress with Kivora</translation>
    </message>
    <message>
        <source>Kivora ile Metni Tanı (OCR)</source>
        <translation>Recognize Text (OCR) with Kivora</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa</source>
        <translation>Files: %1, pages: %2</translation>
    </message>
    <message>
        <source>Metin tanınıyor</source>
        <translation>Recognizing text</translation>
    </message>
    <message>
        <source>Sıkıştırılıyor</source>
        <translation>Compressing</translation>
    </message>
    <message>
        <source>Birleştiriliyor</source>
        <translation>Merging</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Listeyi Temizle</source>
        <translation>Clear Menu</translation>
    </message>
</context>
<context>
    <name>RedactFindUnit</name>
    <message>
        <source>Ayrıca şu metni bul (ad, adres…)</source>
        <translation>Also find this text (name, address…)</translation>
    </message>
    <message>
        <source>Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir.</source>
        <translation>Findings are marked with a red dashed line; select the ones you don&apos;t want and remove them with ⌫, or draw areas yourself. Saving turns those pages into images and deletes the information underneath permanently.</translation>
    </message>
    <message numerus="yes">
        <source>%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.</source>
        <translation>
            <numerusform>%1 place marked. Check it on the page, then Save.</numerusform>
            <numerusform>%1 places marked. Check them on the page, then Save.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>Nothing was found. For a scanned document, run OCR first.</translation>
    </message>
    <message>
        <source>Bul ve İşaretle</source>
        <translation>Find and Mark</translation>
    </message>
</context>
<context>
    <name>RedactionChip</name>
    <message numerus="yes">
        <source>%1 alan karartılacak; kaydedince kalıcı olur.</source>
        <translation>
            <numerusform>%1 area will be redacted; saving makes it permanent.</numerusform>
            <numerusform>%1 areas will be redacted; saving makes it permanent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Seç</source>
        <translation>Choose</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Genel</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Updates</translation>
    </message>
</context>
<context>
    <name>SignaturePad</name>
    <message>
        <source>Buraya imzanı at</source>
        <translation>Sign here</translation>
    </message>
    <message>
        <source>İmzaların yalnızca bu Mac&apos;te saklanır; hiçbir yere gönderilmez.</source>
        <translation>Your signatures are stored only on this computer and are never sent anywhere.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Resimden Al…</source>
        <translation>From Image…</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kaydet ve Kullan</source>
        <translation>Save and Use</translation>
    </message>
    <message>
        <source>Kayıtlı imzalar</source>
        <translation>Saved signatures</translation>
    </message>
    <message>
        <source>İnce</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Orta</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu mürekkep en iyisi)</source>
        <translation>Choose a photo or scan of your signature (dark ink on white paper works best)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Bu dosya resim olarak açılamadı.</source>
        <translation>This file could not be opened as an image.</translation>
    </message>
    <message>
        <source>Resimde imza bulunamadı. Beyaz kâğıt üzerinde koyu mürekkeple atılmış bir imzanın fotoğrafını seç.</source>
        <translation>No signature was found in the image. Choose a photo of a signature in dark ink on white paper.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla</source>
        <translation>Click where the signature should go</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>İmza kaydedilemedi: %1</source>
        <translation>The signature could not be saved: %1</translation>
    </message>
    <message>
        <source>resim boş.</source>
        <translation>the image is empty.</translation>
    </message>
    <message>
        <source>kullanıcı klasörü bulunamadı.</source>
        <translation>the user folder was not found.</translation>
    </message>
</context>
<context>
    <name>SplitUnit</name>
    <message>
        <source>Sayfa aralıkları</source>
        <translation>Page ranges</translation>
    </message>
    <message>
        <source>Her N sayfada bir</source>
        <translation>Every N pages</translation>
    </message>
    <message>
        <source>Örnek: 1-3, 5, 8-</source>
        <translation>Example: 1-3, 5, 8-</translation>
    </message>
    <message>
        <source>Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek.</source>
        <translation>Each comma-separated part becomes its own PDF. “8-” means from page eight to the end.</translation>
    </message>
    <message>
        <source>Her %1 sayfada yeni dosya</source>
        <translation>New file every %1 pages</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>Split</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Seç</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Vurgula</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Metin</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Karart</source>
        <translation>Redact</translation>
    </message>
    <message>
        <source>Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ⌫ ile sil.</source>
        <translation>Select text, fill in forms; drag an annotation to move it, delete it with ⌫.</translation>
    </message>
    <message>
        <source>Vurgulamak istediğin metni seç.</source>
        <translation>Select the text you want to highlight.</translation>
    </message>
    <message>
        <source>Notun duracağı yere tıkla.</source>
        <translation>Click where the note should go.</translation>
    </message>
    <message>
        <source>Yazının başlayacağı yere tıkla.</source>
        <translation>Click where the text should start.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla; sonra sürükleyerek taşı.</source>
        <translation>Click where the signature should go; then drag to move it.</translation>
    </message>
    <message>
        <source>Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur.</source>
        <translation>Drag to draw the area to redact. Saving makes it permanent.</translation>
    </message>
</context>
<context>
    <name>ToolKind</name>
    <message>
        <source>Birleştir</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Resimden PDF&apos;e</source>
        <translation>Images to PDF</translation>
    </message>
    <message>
        <source>PDF&apos;ten Resme</source>
        <translation>PDF to Images</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>Recognize Text (OCR)</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>Add Password</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>Remove Password</translation>
    </message>
    <message>
        <source>Filigran</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>Bul ve Karart</source>
        <translation>Find and Redact</translation>
    </message>
    <message>
        <source>Toplu İşlem</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Birden çok PDF&apos;i ve resmi tek belgede topla</source>
        <translation>Combine several PDFs and images into one document</translation>
    </message>
    <message>
        <source>Sayfa aralığına ya da her N sayfaya göre ayır</source>
        <translation>Split by page ranges or every N pages</translation>
    </message>
    <message>
        <source>e-Devlet ve e-posta sınırlarına sığdır</source>
        <translation>Fit within e-mail and upload size limits</translation>
    </message>
    <message>
        <source>JPG, PNG, HEIC fotoğraflardan PDF</source>
        <translation>PDF from JPG, PNG, HEIC photos</translation>
    </message>
    <message>
        <source>Her sayfayı PNG ya da JPEG olarak kaydet</source>
        <translation>Save each page as PNG or JPEG</translation>
    </message>
    <message>
        <source>Taranmış belgeyi aranabilir ve kopyalanabilir yap</source>
        <translation>Make a scanned document searchable and copyable</translation>
    </message>
    <message>
        <source>Açılış parolası, kopyalama ve yazdırma sınırı</source>
        <translation>Opening password, copy and print limits</translation>
    </message>
    <message>
        <source>Bildiğin parolayı belgeden kaldır</source>
        <translation>Remove a password you know from the document</translation>
    </message>
    <message>
        <source>“ASLI GİBİDİR”, “TASLAK” gibi yazılar</source>
        <translation>Texts such as “CERTIFIED COPY” or “DRAFT”</translation>
    </message>
    <message>
        <source>T.C. kimlik, IBAN, telefon numaralarını kalıcı sil</source>
        <translation>Permanently remove ID, IBAN and phone numbers</translation>
    </message>
    <message>
        <source>Klasördeki bütün PDF&apos;leri sıkıştır ya da OCR&apos;la</source>
        <translation>Compress or OCR every PDF in a folder</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>İçindeki PDF&apos;ler işlenecek klasörü seç</source>
        <translation>Choose the folder whose PDFs should be processed</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>Choose Folder…</translation>
    </message>
    <message>
        <source>Alt klasörleri de dahil et</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Ekle…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Sıra için sürükle; ⌫ ile çıkar</source>
        <translation>Drag to reorder; remove with ⌫</translation>
    </message>
    <message>
        <source>Ada göre sırala</source>
        <translation>Sort by name</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa</source>
        <translation>
            <numerusform>%1 page</numerusform>
            <numerusform>%1 pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Klasör seçilmedi</source>
        <translation>No folder chosen</translation>
    </message>
    <message numerus="yes">
        <source>%1 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün dosyalara dokunulmaz.</source>
        <translation>
            <numerusform>%1 PDF found. Results are written to the “Kivora” subfolder of the folder; the original files are not touched.</numerusform>
            <numerusform>%1 PDFs found. Results are written to the “Kivora” subfolder of the folder; the original files are not touched.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolUnit</name>
    <message>
        <source>PDF&apos;leri buraya sürükle</source>
        <translation>Drag PDFs here</translation>
    </message>
</context>
<context>
    <name>ToolWorks</name>
    <message>
        <source>Uygulama kapanırken durduruldu.</source>
        <translation>Stopped because the application is quitting.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bayt</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaten küçük (%1); özgün hali korundu</source>
        <translation>Already small (%1); the original was kept</translation>
    </message>
    <message>
        <source>%1 → %2 (%%3 küçüldü)</source>
        <translation>%1 → %2 (%3% smaller)</translation>
    </message>
    <message>
        <source>“%1” seçilen klasörün içinde değil.</source>
        <translation>“%1” is not inside the chosen folder.</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa · %3</source>
        <translation>Files: %1, pages: %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 dosya oluşturuldu</source>
        <translation>
            <numerusform>%1 file created</numerusform>
            <numerusform>%1 files created</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim · %2</source>
        <translation>
            <numerusform>%1 image · %2</numerusform>
            <numerusform>%1 images · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim</source>
        <translation>
            <numerusform>%1 image</numerusform>
            <numerusform>%1 images</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sayfa tanındı, %2 sayfada zaten metin vardı</source>
        <translation>Pages recognized: %1; pages that already had text: %2</translation>
    </message>
    <message>
        <source>Parola kondu</source>
        <translation>Password added</translation>
    </message>
    <message>
        <source>Parola kaldırıldı</source>
        <translation>Password removed</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya eklendi</source>
        <translation>
            <numerusform>Added to %1 page</numerusform>
            <numerusform>Added to %1 pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa tanındı</source>
        <translation>
            <numerusform>%1 page recognized</numerusform>
            <numerusform>%1 pages recognized</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Araçlar</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Sayfalar</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>Insert Pages from Another PDF…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>Save Selected Pages as a Separate PDF…</translation>
    </message>
    <message>
        <source>Böl…</source>
        <translation>Split…</translation>
    </message>
    <message>
        <source>Dönüştür</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Sıkıştır…</source>
        <translation>Compress…</translation>
    </message>
    <message>
        <source>Resim Olarak Dışa Aktar…</source>
        <translation>Export as Images…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>Recognize Text (OCR)</translation>
    </message>
    <message>
        <source>Form ve İmza…</source>
        <translation>Forms and Signatures…</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>Find and Redact Sensitive Data…</translation>
    </message>
    <message>
        <source>Filigran Ekle…</source>
        <translation>Add Watermark…</translation>
    </message>
    <message>
        <source>Parola Koy…</source>
        <translation>Add Password…</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>Print…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Sarı</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Pembe</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Sayfa kenar çubuğu</source>
        <translation>Page sidebar</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklik var</source>
        <translation>There are unsaved changes</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Paylaş</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>Manage Signatures…</translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>UnlockUnit</name>
    <message>
        <source>Belgenin parolası</source>
        <translation>The document&apos;s password</translation>
    </message>
    <message>
        <source>Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır.</source>
        <translation>Only for documents whose password you know. The copy without a password is written beside it with the “-unlocked” suffix.</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>Remove Password</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Sonra</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>İndiriliyor…</source>
        <translation>Downloading…</translation>
    </message>
    <message>
        <source>Kuruluyor; birazdan yeniden açılacak…</source>
        <translation>Installing; Kivora will reopen shortly…</translation>
    </message>
    <message>
        <source>Yeni sürüm %1 hazır</source>
        <translation>New version %1 is ready</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Yeni sürüm var: %1</source>
        <translation>A new version is available: %1</translation>
    </message>
    <message>
        <source>İndiriliyor… %1</source>
        <translation>Downloading… %1</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>En güncel sürümü kullanıyorsun.</source>
        <translation>You are using the latest version.</translation>
    </message>
    <message>
        <source>Kuruluyor…</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <source>Son denetim: %1</source>
        <translation>Last checked: %1</translation>
    </message>
    <message>
        <source>Henüz denetlenmedi.</source>
        <translation>Not checked yet.</translation>
    </message>
    <message>
        <source>Şimdi Denetle</source>
        <translation>Check Now</translation>
    </message>
    <message>
        <source>Şimdi Güncelle</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>Güncellemeleri kendiliğinden denetle</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Açılışta ve 6 saatte bir %1&apos;deki imzalı sürüm bilgisine bakılır. Yeni sürüm yalnızca sen “Güncelle” dediğinde indirilir; imzası ve özeti doğrulanmadan kurulmaz.</source>
        <translation>At launch and every 6 hours, the signed release information at %1 is checked. A new version is downloaded only when you choose “Update”, and it is not installed until its signature and checksum are verified.</translation>
    </message>
    <message>
        <source>Yeni sürüm: %1</source>
        <translation>New version: %1</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>arşiv açma</source>
        <translation>unpacking the archive</translation>
    </message>
    <message>
        <source>mühür denetimi</source>
        <translation>seal check</translation>
    </message>
    <message>
        <source>Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>This account cannot write to the %1 folder; the new version is on the download page.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>Invalid download address.</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>The update server could not be reached.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>The release information could not be verified; nothing was updated.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>The downloaded file is damaged; nothing was updated.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Kivora sürümü değil.</source>
        <translation>The downloaded package is not the expected Kivora version.</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%1).</source>
        <translation>An installation step failed (%1).</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>No internet connection, or the server did not respond.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>The release information could not be read.</translation>
    </message>
</context>
<context>
    <name>WatermarkUnit</name>
    <message>
        <source>ASLI GİBİDİR</source>
        <translation>CERTIFIED COPY</translation>
    </message>
    <message>
        <source>Yazı</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>TASLAK</source>
        <translation>DRAFT</translation>
    </message>
    <message>
        <source>GİZLİDİR</source>
        <translation>CONFIDENTIAL</translation>
    </message>
    <message>
        <source>ÖRNEKTİR</source>
        <translation>SAMPLE</translation>
    </message>
    <message>
        <source>Saydamlık</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Çapraz</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Filigranı Ekle</source>
        <translation>Add Watermark</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>Açmak istediğin PDF&apos;i seç (resim seçersen PDF&apos;e çevrilir)</source>
        <translation>Choose the PDF to open (images you choose become a PDF)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>“%1” could not be opened; the PDF may be damaged or unsupported.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>“%1” belgesindeki değişiklikler kaydedilsin mi?</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>Kaydetmezsen değişikliklerin kaybolur.</source>
        <translation>If you don&apos;t save, your changes will be lost.</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>Don&apos;t Save</translation>
    </message>
</context>
</TS>
