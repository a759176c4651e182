<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="tr">
<context>
    <name>AnnotationChip</name>
    <message>
        <source>İmza</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Karartma alanı</source>
        <translation>涂黑区域</translation>
    </message>
    <message>
        <source>Eklenti</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>Küçült</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Büyüt</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Kivora açılamadı: “%1” klasörü bu kullanıcının değil.</source>
        <translation>无法启动 Kivora：文件夹“%1”不属于此用户。</translation>
    </message>
    <message>
        <source>Klasörü silip yeniden dene ya da oturumun XDG_RUNTIME_DIR klasörünü ayarla.</source>
        <translation>删除该文件夹后重试，或设置会话的 XDG_RUNTIME_DIR 文件夹。</translation>
    </message>
</context>
<context>
    <name>BatchUnit</name>
    <message>
        <source>Sıkıştır</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Metni tanı (OCR)</source>
        <translation>识别文字 (OCR)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Seviye</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Başlat</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>CompressUnit</name>
    <message>
        <source>Gri tonlamaya çevir (daha küçük)</source>
        <translation>转为灰度（更小）</translation>
    </message>
    <message>
        <source>Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen korunur. Çıktı “-kucuk” ekiyle yanına yazılır.</source>
        <translation>文字和图形保持矢量，只缩小图片。如果结果更大，将原样保留原文件。输出文件以“-压缩”后缀保存在原文件旁。</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>压缩</translation>
    </message>
</context>
<context>
    <name>DocModel</name>
    <message>
        <source>Adsız</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Metin tanınıyor…</source>
        <translation>正在识别文字…</translation>
    </message>
    <message>
        <source>Bütün sayfalarda zaten metin var.</source>
        <translation>所有页面都已有文字。</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.</source>
        <translation>
            <numerusform>已为 %1 页添加文字层。现在可以搜索和复制。</numerusform>
        </translation>
    </message>
    <message>
        <source>Filigran eklendi</source>
        <translation>已添加水印</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message>
        <source>Paylaşmadan önce kaydet.</source>
        <translation>请先保存再共享。</translation>
    </message>
    <message>
        <source>Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir.</source>
        <translation>选择要插入的 PDF 或图片；它们会插在所选页面之后。</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.</source>
        <translation>涂黑仅在保存文档时应用；此输出中标记的区域仍可见。</translation>
    </message>
    <message>
        <source>Karartmalar kalıcı olarak uygulansın mı?</source>
        <translation>要永久应用涂黑吗？</translation>
    </message>
    <message numerus="yes">
        <source>İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.</source>
        <translation>
            <numerusform>%1 个标记区域下的文字和图像将被删除，这些页面会变成图像。此操作无法撤销。如有需要，请先用“另存为”创建副本。</numerusform>
        </translation>
    </message>
    <message>
        <source>Karart ve Kaydet</source>
        <translation>涂黑并保存</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Karartma uygulanamadı; belge kaydedilmedi.</source>
        <translation>无法应用涂黑；文档未保存。</translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Karartmalar uygulanıyor…</source>
        <translation>正在应用涂黑…</translation>
    </message>
</context>
<context>
    <name>DocSession</name>
    <message>
        <source>Taşı</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>İşlem yapılamadı; belge olduğu gibi kaldı.</source>
        <translation>无法执行操作；文档保持原样。</translation>
    </message>
    <message>
        <source>Döndür</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Belgede en az bir sayfa kalmalı.</source>
        <translation>文档至少要保留一页。</translation>
    </message>
    <message>
        <source>Sayfa Sil</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Sayfa Taşı</source>
        <translation>移动页面</translation>
    </message>
    <message>
        <source>Sayfa Ekle</source>
        <translation>插入页面</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa eklendi</source>
        <translation>
            <numerusform>已插入 %1 页</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>PDF&apos;i buraya bırak ya da açmak için tıkla</source>
        <translation>将 PDF 拖到这里，或点击打开</translation>
    </message>
    <message>
        <source>Resim bırakırsan PDF&apos;e çevrilir. Her şey bu bilgisayarda kalır; internet gerekmez.</source>
        <translation>拖入图片即可转为 PDF。一切都留在这台电脑上，无需联网。</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>“%1” bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>未找到“%1”。如果是扫描文档，请先进行 OCR。</translation>
    </message>
    <message>
        <source>Bul</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Belgede aranacak metin</source>
        <translation>要在文档中查找的文字</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Dosya Yöneticisi Eylemleri</source>
        <translation>文件管理器操作</translation>
    </message>
    <message>
        <source>PDF&apos;e sağ tıkla: Kivora ile Birleştir, Sıkıştır, Metni Tanı</source>
        <translation>右键点击 PDF：用 Kivora 合并、压缩、识别文字</translation>
    </message>
    <message>
        <source>KDE, GNOME Dosyalar (Betikler) ve Nemo&apos;nun sağ tık menüsünde görünür. Bunlar ~/.local/share içindeki küçük dosyalardır; kapatınca silinir.</source>
        <translation>它们会出现在 KDE、GNOME 文件（脚本）和 Nemo 的右键菜单中。这些是 ~/.local/share 中的小文件，关闭后即删除。</translation>
    </message>
    <message>
        <source>PDF&apos;ler için varsayılan uygulama</source>
        <translation>PDF 默认应用</translation>
    </message>
    <message>
        <source>%1, PDF&apos;lerde “Birlikte Aç” menüsünde her zaman görünür. Varsayılan uygulama yalnızca sen bu düğmeye basarsan değişir.</source>
        <translation>%1 始终出现在 PDF 的“打开方式”菜单中。只有按下此按钮时才会更改默认应用。</translation>
    </message>
    <message>
        <source>Yönet…</source>
        <translation>管理…</translation>
    </message>
    <message>
        <source>İmzalar</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Gizlilik</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Belgelerin hiçbir sunucuya gönderilmez. OCR, sıkıştırma ve şifreleme tamamen bu bilgisayarda yapılır; tek ağ isteği güncelleme denetimidir.</source>
        <translation>你的文档不会发送到任何服务器。OCR、压缩和加密完全在这台电脑上进行；唯一的网络请求是检查更新。</translation>
    </message>
    <message>
        <source>Şu an: %1</source>
        <translation>当前：%1</translation>
    </message>
    <message>
        <source>PDF görüntüleyiciye geri ver</source>
        <translation>交还给 PDF 查看器</translation>
    </message>
    <message>
        <source>%1 uygulamasına geri ver</source>
        <translation>交还给 %1</translation>
    </message>
    <message>
        <source>%1 olsun</source>
        <translation>将 %1 设为默认</translation>
    </message>
    <message numerus="yes">
        <source>%1 kayıtlı imza · yalnızca bu bilgisayarda</source>
        <translation>
            <numerusform>已保存 %1 个签名 · 仅在这台电脑上</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintChip</name>
    <message>
        <source>Bitti</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Araçlar</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Son açılanlar</source>
        <translation>最近打开</translation>
    </message>
</context>
<context>
    <name>ImagesToPdfUnit</name>
    <message>
        <source>Resimleri buraya sürükle</source>
        <translation>将图片拖到这里</translation>
    </message>
    <message>
        <source>A4 sayfaya yerleştir (yatay resimler yatay sayfa)</source>
        <translation>放在 A4 页面上（横向图片用横向页面）</translation>
    </message>
    <message>
        <source>Kapalıysa her sayfa resmin kendi boyutunda olur.</source>
        <translation>关闭时，每页与图片本身大小相同。</translation>
    </message>
    <message>
        <source>PDF Yap</source>
        <translation>生成 PDF</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Beklenmeyen bir hata oluştu.</source>
        <translation>发生意外错误。</translation>
    </message>
</context>
<context>
    <name>JobRowLine</name>
    <message>
        <source>Aç</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Dosya yöneticisinde göster</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>无法打开文件管理器。文件：%1</translation>
    </message>
</context>
<context>
    <name>JobsWindowView</name>
    <message>
        <source>Durdur</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Sistem dili</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Yeni dil, Kivora yeniden açılınca geçerli olur.</source>
        <translation>新语言将在 Kivora 重新打开后生效。</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>立即重新打开</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>Ayarlar…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Kivora&apos;dan Çık</source>
        <translation>退出 Kivora</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Başlangıç Penceresi</source>
        <translation>开始窗口</translation>
    </message>
    <message>
        <source>Aç…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Son Açılanlar</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Farklı Kaydet…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Paylaş…</source>
        <translation>共享…</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>Düzen</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Bul…</source>
        <translation>查找…</translation>
    </message>
    <message>
        <source>Sonrakini Bul</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Öncekini Bul</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Sayfa Kenar Çubuğu</source>
        <translation>页面边栏</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Sayfaya Sığdır</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>Gerçek Boyut</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Tek Sayfa</source>
        <translation>单页</translation>
    </message>
    <message>
        <source>İki Sayfa</source>
        <translation>双页</translation>
    </message>
    <message>
        <source>Sayfa</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Sayfayı Sil</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>从其他 PDF 插入页面…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>将所选页面另存为单独的 PDF…</translation>
    </message>
    <message>
        <source>Önceki Sayfa</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Sonraki Sayfa</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>管理签名…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>识别文字 (OCR)</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>查找并涂黑敏感信息…</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>%1 Web Sayfası</source>
        <translation>%1 网站</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>无法打开文件管理器。文件：%1</translation>
    </message>
</context>
<context>
    <name>MergeUnit</name>
    <message>
        <source>Birleştir</source>
        <translation>合并</translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>-birlesik</source>
        <translation>-合并</translation>
    </message>
    <message>
        <source>-kucuk</source>
        <translation>-压缩</translation>
    </message>
    <message>
        <source>-ocr</source>
        <translation>-ocr</translation>
    </message>
    <message>
        <source>-sifreli</source>
        <translation>-加密</translation>
    </message>
    <message>
        <source>-sifresiz</source>
        <translation>-已解密</translation>
    </message>
    <message>
        <source>-filigranli</source>
        <translation>-水印</translation>
    </message>
    <message>
        <source>%1 parçaları</source>
        <translation>%1 拆分</translation>
    </message>
    <message>
        <source>%1 resimleri</source>
        <translation>%1 图片</translation>
    </message>
    <message>
        <source>Belge</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>OcrUnit</name>
    <message>
        <source>Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı eklenir. Çıktı “-ocr” ekiyle yanına yazılır.</source>
        <translation>可识别土耳其语和英语文字。页面外观不变，会在上面添加一层不可见的文字层。输出文件以“-ocr”后缀保存在原文件旁。</translation>
    </message>
    <message>
        <source>Metni Tanı</source>
        <translation>识别文字</translation>
    </message>
</context>
<context>
    <name>PDFOps</name>
    <message>
        <source>Yüksek kalite</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>220 dpi · baskıya uygun</source>
        <translation>220 dpi · 适合打印</translation>
    </message>
    <message>
        <source>Dengeli</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>150 dpi · e-posta ve e-Devlet yüklemesi için</source>
        <translation>150 dpi · 适合邮件和政务平台上传</translation>
    </message>
    <message>
        <source>Küçük</source>
        <translation>小</translation>
    </message>
    <message>
        <source>120 dpi · ekranda okumak için</source>
        <translation>120 dpi · 适合屏幕阅读</translation>
    </message>
    <message>
        <source>En küçük</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>96 dpi · boyut sınırı çok darsa</source>
        <translation>96 dpi · 大小限制非常严格时</translation>
    </message>
    <message>
        <source>T.C. kimlik numaraları</source>
        <translation>土耳其身份证号码</translation>
    </message>
    <message>
        <source>IBAN&apos;lar</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Telefon numaraları</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>E-posta adresleri</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Metin tanınamadı.</source>
        <translation>未能识别出文字。</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>无法打开“%1”；PDF 可能已损坏或不受支持。</translation>
    </message>
    <message>
        <source>“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.</source>
        <translation>“%1”受密码保护。请先移除密码，或打开文档并输入密码。</translation>
    </message>
    <message>
        <source>“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.</source>
        <translation>无法保存“%1”。请确认你有该文件夹的写入权限。</translation>
    </message>
    <message>
        <source>Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10</source>
        <translation>无法识别页面范围：“%1”。示例：1-3, 5, 8-10</translation>
    </message>
    <message>
        <source>İşlenecek sayfa yok.</source>
        <translation>没有要处理的页面。</translation>
    </message>
    <message>
        <source>Parola yanlış.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>Bu belgede parola yok.</source>
        <translation>此文档没有密码。</translation>
    </message>
</context>
<context>
    <name>PageCanvas</name>
    <message>
        <source>Bu bağlantı açılsın mı?</source>
        <translation>要打开此链接吗？</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Not ekle</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur.</source>
        <translation>备注在页面上显示为一个小图标；将指针悬停其上即可阅读。</translation>
    </message>
    <message>
        <source>Metin ekle</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <source>Sayfaya yazılacak metin.</source>
        <translation>要写到页面上的文字。</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>PageSidebar</name>
    <message>
        <source>Sola döndür</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Sağa döndür</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten sayfa ekle</source>
        <translation>从其他 PDF 插入页面</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Sonrasına PDF Ekle…</source>
        <translation>在其后插入 PDF…</translation>
    </message>
    <message>
        <source>Ayrı PDF Olarak Kaydet…</source>
        <translation>另存为单独的 PDF…</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Belgeyi açmak için parolasını gir.</source>
        <translation>输入密码以打开文档。</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Parola yanlış. Yeniden dene.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>“%1” parolalı</source>
        <translation>“%1”受密码保护</translation>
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
        <translation>格式</translation>
    </message>
    <message>
        <source>72 dpi · ekran</source>
        <translation>72 dpi · 屏幕</translation>
    </message>
    <message>
        <source>150 dpi · genel</source>
        <translation>150 dpi · 通用</translation>
    </message>
    <message>
        <source>300 dpi · baskı</source>
        <translation>300 dpi · 打印</translation>
    </message>
    <message>
        <source>Çözünürlük</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Tamam</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Birlikte Aç</source>
        <translation>打开方式</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>E-posta ile Gönder</source>
        <translation>通过电子邮件发送</translation>
    </message>
    <message>
        <source>Yolu Kopyala</source>
        <translation>复制路径</translation>
    </message>
</context>
<context>
    <name>ProtectUnit</name>
    <message>
        <source>Açılış parolası</source>
        <translation>打开密码</translation>
    </message>
    <message>
        <source>Parola (yeniden)</source>
        <translation>密码（再次输入）</translation>
    </message>
    <message>
        <source>Parolalar aynı değil.</source>
        <translation>两次密码不一致。</translation>
    </message>
    <message>
        <source>Sahip parolası (isteğe bağlı; izinleri değiştirmek için)</source>
        <translation>所有者密码（可选；用于更改权限）</translation>
    </message>
    <message>
        <source>Yazdırmaya izin ver</source>
        <translation>允许打印</translation>
    </message>
    <message>
        <source>Metin kopyalamaya izin ver</source>
        <translation>允许复制文字</translation>
    </message>
    <message>
        <source>AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz.</source>
        <translation>AES 加密。忘记密码将无法打开文档；Kivora 不会在任何地方保存密码。</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>添加密码</translation>
    </message>
    <message numerus="yes">
        <source>Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).</source>
        <translation>
            <numerusform>密码太长：最多 %1 字节（每个汉字按 3 字节计算）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>Kivora ile Birleştir</source>
        <translation>用 Kivora 合并</translation>
    </message>
    <message>
        <source>Kivora ile Sıkıştır</source>
        <translation>用 Kivora 压缩</translation>
    </message>
    <message>
        <source>Kivora ile Metni Tanı (OCR)</source>
        <translation>用 Kivora 识别文字 (OCR)</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa</source>
        <translation>%1 个文件，%2 页</translation>
    </message>
    <message>
        <source>Metin tanınıyor</source>
        <translation>正在识别文字</translation>
    </message>
    <message>
        <source>Sıkıştırılıyor</source>
        <translation>正在压缩</translation>
    </message>
    <message>
        <source>Birleştiriliyor</source>
        <translation>正在合并</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Listeyi Temizle</source>
        <translation>清除列表</translation>
    </message>
</context>
<context>
    <name>RedactFindUnit</name>
    <message>
        <source>Ayrıca şu metni bul (ad, adres…)</source>
        <translation>同时查找此文字（姓名、地址…）</translation>
    </message>
    <message>
        <source>Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir.</source>
        <translation>找到的内容会用红色虚线标出；选中不需要的按 ⌫ 移除，也可以自己画区域。保存后这些页面将变成图像，其下的信息会被永久删除。</translation>
    </message>
    <message numerus="yes">
        <source>%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.</source>
        <translation>
            <numerusform>已标记 %1 处。请在页面上检查后保存。</numerusform>
        </translation>
    </message>
    <message>
        <source>Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>未找到任何内容。如果是扫描文档，请先进行 OCR。</translation>
    </message>
    <message>
        <source>Bul ve İşaretle</source>
        <translation>查找并标记</translation>
    </message>
</context>
<context>
    <name>RedactionChip</name>
    <message numerus="yes">
        <source>%1 alan karartılacak; kaydedince kalıcı olur.</source>
        <translation>
            <numerusform>将涂黑 %1 个区域；保存后即永久生效。</numerusform>
        </translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Seç</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Genel</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>SignaturePad</name>
    <message>
        <source>Buraya imzanı at</source>
        <translation>在此签名</translation>
    </message>
    <message>
        <source>İmzaların yalnızca bu Mac&apos;te saklanır; hiçbir yere gönderilmez.</source>
        <translation>你的签名只保存在这台电脑上，不会发送到任何地方。</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Resimden Al…</source>
        <translation>从图片导入…</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Kaydet ve Kullan</source>
        <translation>保存并使用</translation>
    </message>
    <message>
        <source>Kayıtlı imzalar</source>
        <translation>已保存的签名</translation>
    </message>
    <message>
        <source>İnce</source>
        <translation>细</translation>
    </message>
    <message>
        <source>Orta</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation>粗</translation>
    </message>
    <message>
        <source>İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu mürekkep en iyisi)</source>
        <translation>选择签名的照片或扫描件（白纸上的深色墨迹效果最好）</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Bu dosya resim olarak açılamadı.</source>
        <translation>无法将此文件作为图片打开。</translation>
    </message>
    <message>
        <source>Resimde imza bulunamadı. Beyaz kâğıt üzerinde koyu mürekkeple atılmış bir imzanın fotoğrafını seç.</source>
        <translation>图片中未找到签名。请选择白纸上深色墨迹签名的照片。</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla</source>
        <translation>点击签名要放置的位置</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>İmza kaydedilemedi: %1</source>
        <translation>无法保存签名：%1</translation>
    </message>
    <message>
        <source>resim boş.</source>
        <translation>图片为空。</translation>
    </message>
    <message>
        <source>kullanıcı klasörü bulunamadı.</source>
        <translation>未找到用户文件夹。</translation>
    </message>
</context>
<context>
    <name>SplitUnit</name>
    <message>
        <source>Sayfa aralıkları</source>
        <translation>页面范围</translation>
    </message>
    <message>
        <source>Her N sayfada bir</source>
        <translation>每 N 页</translation>
    </message>
    <message>
        <source>Örnek: 1-3, 5, 8-</source>
        <translation>示例：1-3, 5, 8-</translation>
    </message>
    <message>
        <source>Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek.</source>
        <translation>以逗号分隔的每一部分各成一个 PDF。“8-”表示从第 8 页到末尾。</translation>
    </message>
    <message>
        <source>Her %1 sayfada yeni dosya</source>
        <translation>每 %1 页一个新文件</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>拆分</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Seç</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Vurgula</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Metin</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Karart</source>
        <translation>涂黑</translation>
    </message>
    <message>
        <source>Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ⌫ ile sil.</source>
        <translation>选择文字、填写表单；拖动批注可移动，按 ⌫ 删除。</translation>
    </message>
    <message>
        <source>Vurgulamak istediğin metni seç.</source>
        <translation>选择要高亮的文字。</translation>
    </message>
    <message>
        <source>Notun duracağı yere tıkla.</source>
        <translation>点击备注要放置的位置。</translation>
    </message>
    <message>
        <source>Yazının başlayacağı yere tıkla.</source>
        <translation>点击文字开始的位置。</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla; sonra sürükleyerek taşı.</source>
        <translation>点击签名要放置的位置，然后拖动即可移动。</translation>
    </message>
    <message>
        <source>Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur.</source>
        <translation>拖动画出要涂黑的区域。保存后即永久生效。</translation>
    </message>
</context>
<context>
    <name>ToolKind</name>
    <message>
        <source>Birleştir</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Resimden PDF&apos;e</source>
        <translation>图片转 PDF</translation>
    </message>
    <message>
        <source>PDF&apos;ten Resme</source>
        <translation>PDF 转图片</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>识别文字 (OCR)</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>添加密码</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>移除密码</translation>
    </message>
    <message>
        <source>Filigran</source>
        <translation>水印</translation>
    </message>
    <message>
        <source>Bul ve Karart</source>
        <translation>查找并涂黑</translation>
    </message>
    <message>
        <source>Toplu İşlem</source>
        <translation>批量处理</translation>
    </message>
    <message>
        <source>Birden çok PDF&apos;i ve resmi tek belgede topla</source>
        <translation>将多个 PDF 和图片合成一个文档</translation>
    </message>
    <message>
        <source>Sayfa aralığına ya da her N sayfaya göre ayır</source>
        <translation>按页面范围或每 N 页拆分</translation>
    </message>
    <message>
        <source>e-Devlet ve e-posta sınırlarına sığdır</source>
        <translation>缩小以符合邮件和上传大小限制</translation>
    </message>
    <message>
        <source>JPG, PNG, HEIC fotoğraflardan PDF</source>
        <translation>用 JPG、PNG、HEIC 照片生成 PDF</translation>
    </message>
    <message>
        <source>Her sayfayı PNG ya da JPEG olarak kaydet</source>
        <translation>将每页保存为 PNG 或 JPEG</translation>
    </message>
    <message>
        <source>Taranmış belgeyi aranabilir ve kopyalanabilir yap</source>
        <translation>让扫描文档可搜索、可复制</translation>
    </message>
    <message>
        <source>Açılış parolası, kopyalama ve yazdırma sınırı</source>
        <translation>打开密码，限制复制和打印</translation>
    </message>
    <message>
        <source>Bildiğin parolayı belgeden kaldır</source>
        <translation>移除你已知的文档密码</translation>
    </message>
    <message>
        <source>“ASLI GİBİDİR”, “TASLAK” gibi yazılar</source>
        <translation>“与原件相符”“草稿”等文字</translation>
    </message>
    <message>
        <source>T.C. kimlik, IBAN, telefon numaralarını kalıcı sil</source>
        <translation>永久删除身份证号、IBAN 和电话号码</translation>
    </message>
    <message>
        <source>Klasördeki bütün PDF&apos;leri sıkıştır ya da OCR&apos;la</source>
        <translation>压缩或 OCR 文件夹中的所有 PDF</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Aç</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>İçindeki PDF&apos;ler işlenecek klasörü seç</source>
        <translation>选择要处理其中 PDF 的文件夹</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Alt klasörleri de dahil et</source>
        <translation>包含子文件夹</translation>
    </message>
    <message>
        <source>Ekle…</source>
        <translation>添加…</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Sıra için sürükle; ⌫ ile çıkar</source>
        <translation>拖动调整顺序；按 ⌫ 移除</translation>
    </message>
    <message>
        <source>Ada göre sırala</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa</source>
        <translation>
            <numerusform>%1 页</numerusform>
        </translation>
    </message>
    <message>
        <source>Klasör seçilmedi</source>
        <translation>未选择文件夹</translation>
    </message>
    <message numerus="yes">
        <source>%1 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün dosyalara dokunulmaz.</source>
        <translation>
            <numerusform>找到 %1 个 PDF。结果写入该文件夹中的“Kivora”子文件夹；原文件不会被改动。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolUnit</name>
    <message>
        <source>PDF&apos;leri buraya sürükle</source>
        <translation>将 PDF 拖到这里</translation>
    </message>
</context>
<context>
    <name>ToolWorks</name>
    <message>
        <source>Uygulama kapanırken durduruldu.</source>
        <translation>因应用正在退出而停止。</translation>
    </message>
    <message numerus="yes">
        <source>%1 bayt</source>
        <translation>
            <numerusform>%1 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaten küçük (%1); özgün hali korundu</source>
        <translation>已经很小（%1）；保留原文件</translation>
    </message>
    <message>
        <source>%1 → %2 (%%3 küçüldü)</source>
        <translation>%1 → %2（缩小 %3%）</translation>
    </message>
    <message>
        <source>“%1” seçilen klasörün içinde değil.</source>
        <translation>“%1”不在所选文件夹中。</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa · %3</source>
        <translation>%1 个文件，%2 页 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 dosya oluşturuldu</source>
        <translation>
            <numerusform>已创建 %1 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim · %2</source>
        <translation>
            <numerusform>%1 张图片 · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim</source>
        <translation>
            <numerusform>%1 张图片</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sayfa tanındı, %2 sayfada zaten metin vardı</source>
        <translation>已识别 %1 页，%2 页原本已有文字</translation>
    </message>
    <message>
        <source>Parola kondu</source>
        <translation>已添加密码</translation>
    </message>
    <message>
        <source>Parola kaldırıldı</source>
        <translation>已移除密码</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya eklendi</source>
        <translation>
            <numerusform>已添加到 %1 页</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa tanındı</source>
        <translation>
            <numerusform>已识别 %1 页</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Araçlar</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Sayfalar</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>从其他 PDF 插入页面…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>将所选页面另存为单独的 PDF…</translation>
    </message>
    <message>
        <source>Böl…</source>
        <translation>拆分…</translation>
    </message>
    <message>
        <source>Dönüştür</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Sıkıştır…</source>
        <translation>压缩…</translation>
    </message>
    <message>
        <source>Resim Olarak Dışa Aktar…</source>
        <translation>导出为图片…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>识别文字 (OCR)</translation>
    </message>
    <message>
        <source>Form ve İmza…</source>
        <translation>表单和签名…</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>查找并涂黑敏感信息…</translation>
    </message>
    <message>
        <source>Filigran Ekle…</source>
        <translation>添加水印…</translation>
    </message>
    <message>
        <source>Parola Koy…</source>
        <translation>添加密码…</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>打印…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Sarı</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Pembe</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Sayfa kenar çubuğu</source>
        <translation>页面边栏</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklik var</source>
        <translation>有未保存的更改</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Paylaş</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>管理签名…</translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>UnlockUnit</name>
    <message>
        <source>Belgenin parolası</source>
        <translation>文档密码</translation>
    </message>
    <message>
        <source>Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır.</source>
        <translation>仅适用于你知道密码的文档。无密码副本以“-已解密”后缀保存在原文件旁。</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>移除密码</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Sonra</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>İndiriliyor…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Kuruluyor; birazdan yeniden açılacak…</source>
        <translation>正在安装；Kivora 即将重新打开…</translation>
    </message>
    <message>
        <source>Yeni sürüm %1 hazır</source>
        <translation>新版本 %1 已就绪</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Yeni sürüm var: %1</source>
        <translation>有新版本：%1</translation>
    </message>
    <message>
        <source>İndiriliyor… %1</source>
        <translation>正在下载… %1</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>En güncel sürümü kullanıyorsun.</source>
        <translation>你使用的是最新版本。</translation>
    </message>
    <message>
        <source>Kuruluyor…</source>
        <translation>正在安装…</translation>
    </message>
    <message>
        <source>Son denetim: %1</source>
        <translation>上次检查：%1</translation>
    </message>
    <message>
        <source>Henüz denetlenmedi.</source>
        <translation>尚未检查。</translation>
    </message>
    <message>
        <source>Şimdi Denetle</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Şimdi Güncelle</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Güncellemeleri kendiliğinden denetle</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Açılışta ve 6 saatte bir %1&apos;deki imzalı sürüm bilgisine bakılır. Yeni sürüm yalnızca sen “Güncelle” dediğinde indirilir; imzası ve özeti doğrulanmadan kurulmaz.</source>
        <translation>启动时以及每 6 小时检查一次 %1 上的签名版本信息。只有在你选择“更新”时才会下载新版本，并且在验证签名和校验和之前不会安装。</translation>
    </message>
    <message>
        <source>Yeni sürüm: %1</source>
        <translation>新版本：%1</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>arşiv açma</source>
        <translation>解压归档</translation>
    </message>
    <message>
        <source>mühür denetimi</source>
        <translation>封签校验</translation>
    </message>
    <message>
        <source>Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>此账户无法写入 %1 文件夹；新版本请到下载页面获取。</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>下载地址无效。</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>无法连接更新服务器。</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>无法验证版本信息；未进行更新。</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>下载的文件已损坏；未进行更新。</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Kivora sürümü değil.</source>
        <translation>下载的软件包不是预期的 Kivora 版本。</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%1).</source>
        <translation>安装步骤失败（%1）。</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>没有网络连接，或服务器没有响应。</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>无法读取版本信息。</translation>
    </message>
</context>
<context>
    <name>WatermarkUnit</name>
    <message>
        <source>ASLI GİBİDİR</source>
        <translation>与原件相符</translation>
    </message>
    <message>
        <source>Yazı</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>TASLAK</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>GİZLİDİR</source>
        <translation>机密</translation>
    </message>
    <message>
        <source>ÖRNEKTİR</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Saydamlık</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Çapraz</source>
        <translation>斜向</translation>
    </message>
    <message>
        <source>Filigranı Ekle</source>
        <translation>添加水印</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>Açmak istediğin PDF&apos;i seç (resim seçersen PDF&apos;e çevrilir)</source>
        <translation>选择要打开的 PDF（选择图片则会转为 PDF）</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>无法打开“%1”；PDF 可能已损坏或不受支持。</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>“%1” belgesindeki değişiklikler kaydedilsin mi?</source>
        <translation>要保存对“%1”的更改吗？</translation>
    </message>
    <message>
        <source>Kaydetmezsen değişikliklerin kaybolur.</source>
        <translation>如果不保存，你的更改将会丢失。</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>不保存</translation>
    </message>
</context>
</TS>
