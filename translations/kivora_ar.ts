<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="tr">
<context>
    <name>AnnotationChip</name>
    <message>
        <source>İmza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karartma alanı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eklenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Küçült</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Büyüt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocModel</name>
    <message>
        <source>Taşı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İşlem yapılamadı; belge olduğu gibi kaldı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metin tanınıyor…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bütün sayfalarda zaten metin var.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Filigran eklendi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paylaşmadan önce kaydet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Döndür</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belgede en az bir sayfa kalmalı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa Taşı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa Ekle</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa eklendi</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karartmalar kalıcı olarak uygulansın mı?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Karart ve Kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karartma uygulanamadı; belge kaydedilmedi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karartmalar uygulanıyor…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>PDF&apos;i buraya bırak ya da açmak için tıkla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resim bırakırsan PDF&apos;e çevrilir. Her şey bu bilgisayarda kalır; internet gerekmez.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>“%1” bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belgede aranacak metin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintChip</name>
    <message>
        <source>Bitti</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Araçlar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son açılanlar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Beklenmeyen bir hata oluştu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobRowLine</name>
    <message>
        <source>Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya yöneticisinde göster</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobsWindowView</name>
    <message>
        <source>Durdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Sistem dili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yeni dil, Kivora yeniden açılınca geçerli olur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>Ayarlar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kivora&apos;dan Çık</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Başlangıç Penceresi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aç…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son Açılanlar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farklı Kaydet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paylaş…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bul…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonrakini Bul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öncekini Bul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa Kenar Çubuğu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfaya Sığdır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerçek Boyut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tek Sayfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İki Sayfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfayı Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Önceki Sayfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonraki Sayfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Web Sayfası</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>-birlesik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-kucuk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-ocr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-sifreli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-sifresiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-filigranli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 parçaları</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 resimleri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PDFOps</name>
    <message>
        <source>Yüksek kalite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>220 dpi · baskıya uygun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dengeli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150 dpi · e-posta ve e-Devlet yüklemesi için</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Küçük</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 dpi · ekranda okumak için</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En küçük</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>96 dpi · boyut sınırı çok darsa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.C. kimlik numaraları</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBAN&apos;lar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon numaraları</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-posta adresleri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metin tanınamadı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İşlenecek sayfa yok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parola yanlış.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu belgede parola yok.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageCanvas</name>
    <message>
        <source>Bu bağlantı açılsın mı?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ekle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metin ekle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfaya yazılacak metin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSidebar</name>
    <message>
        <source>Sola döndür</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sağa döndür</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten sayfa ekle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonrasına PDF Ekle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayrı PDF Olarak Kaydet…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Belgeyi açmak için parolasını gir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parola yanlış. Yeniden dene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” parolalı</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Tamam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birlikte Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-posta ile Gönder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yolu Kopyala</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Listeyi Temizle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RedactionChip</name>
    <message numerus="yes">
        <source>%1 alan karartılacak; kaydedince kalıcı olur.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Seç</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignaturePad</name>
    <message>
        <source>Buraya imzanı at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmzaların yalnızca bu Mac&apos;te saklanır; hiçbir yere gönderilmez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resimden Al…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydet ve Kullan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kayıtlı imzalar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İnce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu mürekkep en iyisi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu dosya resim olarak açılamadı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resimde imza bulunamadı. Beyaz kâğıt üzerinde koyu mürekkeple atılmış bir imzanın fotoğrafını seç.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>İmza kaydedilemedi: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resim boş.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kullanıcı klasörü bulunamadı.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Seç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vurgula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ⌫ ile sil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vurgulamak istediğin metni seç.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notun duracağı yere tıkla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yazının başlayacağı yere tıkla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla; sonra sürükleyerek taşı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolKind</name>
    <message>
        <source>Birleştir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Böl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resimden PDF&apos;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF&apos;ten Resme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filigran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bul ve Karart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toplu İşlem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birden çok PDF&apos;i ve resmi tek belgede topla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa aralığına ya da her N sayfaya göre ayır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-Devlet ve e-posta sınırlarına sığdır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG, PNG, HEIC fotoğraflardan PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her sayfayı PNG ya da JPEG olarak kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taranmış belgeyi aranabilir ve kopyalanabilir yap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Açılış parolası, kopyalama ve yazdırma sınırı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildiğin parolayı belgeden kaldır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“ASLI GİBİDİR”, “TASLAK” gibi yazılar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.C. kimlik, IBAN, telefon numaralarını kalıcı sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasördeki bütün PDF&apos;leri sıkıştır ya da OCR&apos;la</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>ASLI GİBİDİR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birleştir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Böl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Yap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metni Tanı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filigranı Ekle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bul ve İşaretle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Başlat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resimleri buraya sürükle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF&apos;leri buraya sürükle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İçindeki PDF&apos;ler işlenecek klasörü seç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt klasörleri de dahil et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ekle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sıra için sürükle; ⌫ ile çıkar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ada göre sırala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa aralıkları</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her N sayfada bir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Örnek: 1-3, 5, 8-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her %1 sayfada yeni dosya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gri tonlamaya çevir (daha küçük)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen korunur. Çıktı “-kucuk” ekiyle yanına yazılır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 sayfaya yerleştir (yatay resimler yatay sayfa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapalıysa her sayfa resmin kendi boyutunda olur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biçim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>72 dpi · ekran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150 dpi · genel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 dpi · baskı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Çözünürlük</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı eklenir. Çıktı “-ocr” ekiyle yanına yazılır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Açılış parolası</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parola (yeniden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parolalar aynı değil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sahip parolası (isteğe bağlı; izinleri değiştirmek için)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yazdırmaya izin ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metin kopyalamaya izin ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belgenin parolası</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yazı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TASLAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GİZLİDİR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÖRNEKTİR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saydamlık</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Çapraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayrıca şu metni bul (ad, adres…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metni tanı (OCR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seviye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Klasör seçilmedi</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün dosyalara dokunulmaz.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolWorks</name>
    <message>
        <source>Uygulama kapanırken durduruldu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 bayt</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Zaten küçük (%1); özgün hali korundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2 (%%3 küçüldü)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” seçilen klasörün içinde değil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 dosya oluşturuldu</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim · %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sayfa tanındı, %2 sayfada zaten metin vardı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parola kondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parola kaldırıldı</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya eklendi</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa tanındı</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Araçlar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfalar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Böl…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dönüştür</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sıkıştır…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resim Olarak Dışa Aktar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form ve İmza…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filigran Ekle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parola Koy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Sarı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pembe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa kenar çubuğu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklik var</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paylaş</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>Açmak istediğin PDF&apos;i seç (resim seçersen PDF&apos;e çevrilir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” belgesindeki değişiklikler kaydedilsin mi?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydetmezsen değişikliklerin kaybolur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
