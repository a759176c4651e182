<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="tr">
<context>
    <name>AnnotationChip</name>
    <message>
        <source>İmza</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Karartma alanı</source>
        <translation>Schwärzungsbereich</translation>
    </message>
    <message>
        <source>Eklenti</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Küçült</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Büyüt</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Kivora açılamadı: “%1” klasörü bu kullanıcının değil.</source>
        <translation>Kivora konnte nicht starten: Der Ordner „%1“ gehört nicht diesem Benutzer.</translation>
    </message>
    <message>
        <source>Klasörü silip yeniden dene ya da oturumun XDG_RUNTIME_DIR klasörünü ayarla.</source>
        <translation>Lösche den Ordner und versuche es erneut, oder lege den XDG_RUNTIME_DIR-Ordner deiner Sitzung fest.</translation>
    </message>
</context>
<context>
    <name>BatchUnit</name>
    <message>
        <source>Sıkıştır</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Metni tanı (OCR)</source>
        <translation>Text erkennen (OCR)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Seviye</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Başlat</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>CompressUnit</name>
    <message>
        <source>Gri tonlamaya çevir (daha küçük)</source>
        <translation>In Graustufen umwandeln (kleiner)</translation>
    </message>
    <message>
        <source>Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen korunur. Çıktı “-kucuk” ekiyle yanına yazılır.</source>
        <translation>Text und Zeichnungen bleiben Vektoren; nur Bilder werden kleiner. Wird das Ergebnis größer, bleibt das Original unverändert. Die Ausgabe wird mit der Endung „-klein“ daneben gespeichert.</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>Komprimieren</translation>
    </message>
</context>
<context>
    <name>DocModel</name>
    <message>
        <source>Adsız</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Metin tanınıyor…</source>
        <translation>Text wird erkannt…</translation>
    </message>
    <message>
        <source>Bütün sayfalarda zaten metin var.</source>
        <translation>Alle Seiten enthalten bereits Text.</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.</source>
        <translation>
            <numerusform>Textebene zu %1 Seite hinzugefügt. Sie ist jetzt durchsuchbar und kopierbar.</numerusform>
            <numerusform>Textebene zu %1 Seiten hinzugefügt. Sie sind jetzt durchsuchbar und kopierbar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filigran eklendi</source>
        <translation>Wasserzeichen hinzugefügt</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Paylaşmadan önce kaydet.</source>
        <translation>Vor dem Teilen speichern.</translation>
    </message>
    <message>
        <source>Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir.</source>
        <translation>Wähle die PDFs oder Bilder zum Einfügen; sie kommen nach der ausgewählten Seite.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.</source>
        <translation>Schwärzungen werden erst beim Speichern angewendet; in dieser Ausgabe sind die markierten Bereiche sichtbar.</translation>
    </message>
    <message>
        <source>Karartmalar kalıcı olarak uygulansın mı?</source>
        <translation>Schwärzungen dauerhaft anwenden?</translation>
    </message>
    <message numerus="yes">
        <source>İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.</source>
        <translation>
            <numerusform>Text und Bilder unter %1 markiertem Bereich werden gelöscht; die Seite wird zu einem Bild. Das lässt sich nicht rückgängig machen. Erstelle vorher bei Bedarf mit „Speichern unter“ eine Kopie.</numerusform>
            <numerusform>Text und Bilder unter %1 markierten Bereichen werden gelöscht; diese Seiten werden zu Bildern. Das lässt sich nicht rückgängig machen. Erstelle vorher bei Bedarf mit „Speichern unter“ eine Kopie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Karart ve Kaydet</source>
        <translation>Schwärzen und speichern</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Karartma uygulanamadı; belge kaydedilmedi.</source>
        <translation>Die Schwärzung konnte nicht angewendet werden; das Dokument wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Karartmalar uygulanıyor…</source>
        <translation>Schwärzungen werden angewendet…</translation>
    </message>
</context>
<context>
    <name>DocSession</name>
    <message>
        <source>Taşı</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>İşlem yapılamadı; belge olduğu gibi kaldı.</source>
        <translation>Der Vorgang ist fehlgeschlagen; das Dokument bleibt unverändert.</translation>
    </message>
    <message>
        <source>Döndür</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Belgede en az bir sayfa kalmalı.</source>
        <translation>Ein Dokument muss mindestens eine Seite behalten.</translation>
    </message>
    <message>
        <source>Sayfa Sil</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Sayfa Taşı</source>
        <translation>Seite verschieben</translation>
    </message>
    <message>
        <source>Sayfa Ekle</source>
        <translation>Seiten einfügen</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa eklendi</source>
        <translation>
            <numerusform>%1 Seite eingefügt</numerusform>
            <numerusform>%1 Seiten eingefügt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>PDF&apos;i buraya bırak ya da açmak için tıkla</source>
        <translation>PDF hier ablegen oder zum Öffnen klicken</translation>
    </message>
    <message>
        <source>Resim bırakırsan PDF&apos;e çevrilir. Her şey bu bilgisayarda kalır; internet gerekmez.</source>
        <translation>Abgelegte Bilder werden zu einem PDF. Alles bleibt auf diesem Computer; kein Internet nötig.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>“%1” bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>„%1“ wurde nicht gefunden. Bei gescannten Dokumenten zuerst OCR ausführen.</translation>
    </message>
    <message>
        <source>Bul</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Belgede aranacak metin</source>
        <translation>Im Dokument zu suchender Text</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Dosya Yöneticisi Eylemleri</source>
        <translation>Dateimanager-Aktionen</translation>
    </message>
    <message>
        <source>PDF&apos;e sağ tıkla: Kivora ile Birleştir, Sıkıştır, Metni Tanı</source>
        <translation>Rechtsklick auf ein PDF: Mit Kivora zusammenfügen, komprimieren, Text erkennen</translation>
    </message>
    <message>
        <source>KDE, GNOME Dosyalar (Betikler) ve Nemo&apos;nun sağ tık menüsünde görünür. Bunlar ~/.local/share içindeki küçük dosyalardır; kapatınca silinir.</source>
        <translation>Sie erscheinen im Kontextmenü von KDE, GNOME Dateien (Skripte) und Nemo. Es sind kleine Dateien in ~/.local/share; beim Ausschalten werden sie gelöscht.</translation>
    </message>
    <message>
        <source>PDF&apos;ler için varsayılan uygulama</source>
        <translation>Standardanwendung für PDFs</translation>
    </message>
    <message>
        <source>%1, PDF&apos;lerde “Birlikte Aç” menüsünde her zaman görünür. Varsayılan uygulama yalnızca sen bu düğmeye basarsan değişir.</source>
        <translation>%1 erscheint bei PDFs immer im Menü „Öffnen mit“. Die Standardanwendung ändert sich nur, wenn du diese Taste drückst.</translation>
    </message>
    <message>
        <source>Yönet…</source>
        <translation>Verwalten…</translation>
    </message>
    <message>
        <source>İmzalar</source>
        <translation>Unterschriften</translation>
    </message>
    <message>
        <source>Gizlilik</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Belgelerin hiçbir sunucuya gönderilmez. OCR, sıkıştırma ve şifreleme tamamen bu bilgisayarda yapılır; tek ağ isteği güncelleme denetimidir.</source>
        <translation>Deine Dokumente werden an keinen Server gesendet. OCR, Komprimierung und Verschlüsselung laufen vollständig auf diesem Computer; die einzige Netzwerkanfrage ist die Suche nach Updates.</translation>
    </message>
    <message>
        <source>Şu an: %1</source>
        <translation>Derzeit: %1</translation>
    </message>
    <message>
        <source>PDF görüntüleyiciye geri ver</source>
        <translation>An den PDF-Betrachter zurückgeben</translation>
    </message>
    <message>
        <source>%1 uygulamasına geri ver</source>
        <translation>An %1 zurückgeben</translation>
    </message>
    <message>
        <source>%1 olsun</source>
        <translation>%1 als Standard festlegen</translation>
    </message>
    <message numerus="yes">
        <source>%1 kayıtlı imza · yalnızca bu bilgisayarda</source>
        <translation>
            <numerusform>%1 gespeicherte Unterschrift · nur auf diesem Computer</numerusform>
            <numerusform>%1 gespeicherte Unterschriften · nur auf diesem Computer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintChip</name>
    <message>
        <source>Bitti</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Araçlar</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Son açılanlar</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
</context>
<context>
    <name>ImagesToPdfUnit</name>
    <message>
        <source>Resimleri buraya sürükle</source>
        <translation>Bilder hierher ziehen</translation>
    </message>
    <message>
        <source>A4 sayfaya yerleştir (yatay resimler yatay sayfa)</source>
        <translation>Auf A4-Seiten setzen (Querformat-Bilder auf Querformat-Seiten)</translation>
    </message>
    <message>
        <source>Kapalıysa her sayfa resmin kendi boyutunda olur.</source>
        <translation>Ausgeschaltet hat jede Seite die Größe ihres Bildes.</translation>
    </message>
    <message>
        <source>PDF Yap</source>
        <translation>PDF erstellen</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Beklenmeyen bir hata oluştu.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>JobRowLine</name>
    <message>
        <source>Aç</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Dosya yöneticisinde göster</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>Der Dateimanager konnte nicht geöffnet werden. Datei: %1</translation>
    </message>
</context>
<context>
    <name>JobsWindowView</name>
    <message>
        <source>Durdur</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Sistem dili</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Yeni dil, Kivora yeniden açılınca geçerli olur.</source>
        <translation>Die neue Sprache gilt nach einem Neustart von Kivora.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>Ayarlar…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Kivora&apos;dan Çık</source>
        <translation>Kivora beenden</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Başlangıç Penceresi</source>
        <translation>Startfenster</translation>
    </message>
    <message>
        <source>Aç…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Son Açılanlar</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Farklı Kaydet…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Paylaş…</source>
        <translation>Teilen…</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Düzen</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Bul…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Sonrakini Bul</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Öncekini Bul</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Sayfa Kenar Çubuğu</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Sayfaya Sığdır</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Gerçek Boyut</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Tek Sayfa</source>
        <translation>Einzelseite</translation>
    </message>
    <message>
        <source>İki Sayfa</source>
        <translation>Zwei Seiten</translation>
    </message>
    <message>
        <source>Sayfa</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Sayfayı Sil</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>Seiten aus anderem PDF einfügen…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>Ausgewählte Seiten als eigenes PDF speichern…</translation>
    </message>
    <message>
        <source>Önceki Sayfa</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Sonraki Sayfa</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>Unterschriften verwalten…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>Text erkennen (OCR)</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>Sensible Daten finden und schwärzen…</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%1 Web Sayfası</source>
        <translation>%1-Website</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>Der Dateimanager konnte nicht geöffnet werden. Datei: %1</translation>
    </message>
</context>
<context>
    <name>MergeUnit</name>
    <message>
        <source>Birleştir</source>
        <translation>Zusammenfügen</translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>-birlesik</source>
        <translation>-zusammengefügt</translation>
    </message>
    <message>
        <source>-kucuk</source>
        <translation>-klein</translation>
    </message>
    <message>
        <source>-ocr</source>
        <translation>-ocr</translation>
    </message>
    <message>
        <source>-sifreli</source>
        <translation>-geschützt</translation>
    </message>
    <message>
        <source>-sifresiz</source>
        <translation>-entsperrt</translation>
    </message>
    <message>
        <source>-filigranli</source>
        <translation>-wasserzeichen</translation>
    </message>
    <message>
        <source>%1 parçaları</source>
        <translation>%1 Teile</translation>
    </message>
    <message>
        <source>%1 resimleri</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>Belge</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>OcrUnit</name>
    <message>
        <source>Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı eklenir. Çıktı “-ocr” ekiyle yanına yazılır.</source>
        <translation>Türkischer und englischer Text wird erkannt. Die Seite sieht gleich aus; darüber kommt eine unsichtbare Textebene. Die Ausgabe wird mit der Endung „-ocr“ daneben gespeichert.</translation>
    </message>
    <message>
        <source>Metni Tanı</source>
        <translation>Text erkennen</translation>
    </message>
</context>
<context>
    <name>PDFOps</name>
    <message>
        <source>Yüksek kalite</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>220 dpi · baskıya uygun</source>
        <translation>220 dpi · zum Drucken</translation>
    </message>
    <message>
        <source>Dengeli</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>150 dpi · e-posta ve e-Devlet yüklemesi için</source>
        <translation>150 dpi · für E-Mail und Behördenportale</translation>
    </message>
    <message>
        <source>Küçük</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>120 dpi · ekranda okumak için</source>
        <translation>120 dpi · zum Lesen am Bildschirm</translation>
    </message>
    <message>
        <source>En küçük</source>
        <translation>Am kleinsten</translation>
    </message>
    <message>
        <source>96 dpi · boyut sınırı çok darsa</source>
        <translation>96 dpi · wenn die Größengrenze sehr knapp ist</translation>
    </message>
    <message>
        <source>T.C. kimlik numaraları</source>
        <translation>Türkische Ausweisnummern</translation>
    </message>
    <message>
        <source>IBAN&apos;lar</source>
        <translation>IBANs</translation>
    </message>
    <message>
        <source>Telefon numaraları</source>
        <translation>Telefonnummern</translation>
    </message>
    <message>
        <source>E-posta adresleri</source>
        <translation>E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Metin tanınamadı.</source>
        <translation>Es konnte kein Text erkannt werden.</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>„%1“ konnte nicht geöffnet werden; das PDF ist vielleicht beschädigt oder wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.</source>
        <translation>„%1“ ist passwortgeschützt. Entferne zuerst das Passwort oder öffne das Dokument und gib das Passwort ein.</translation>
    </message>
    <message>
        <source>“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.</source>
        <translation>„%1“ konnte nicht gespeichert werden. Prüfe, ob du in den Ordner schreiben darfst.</translation>
    </message>
    <message>
        <source>Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10</source>
        <translation>Seitenbereich nicht verständlich: „%1“. Beispiel: 1-3, 5, 8-10</translation>
    </message>
    <message>
        <source>İşlenecek sayfa yok.</source>
        <translation>Keine Seiten zu verarbeiten.</translation>
    </message>
    <message>
        <source>Parola yanlış.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>Bu belgede parola yok.</source>
        <translation>Dieses Dokument hat kein Passwort.</translation>
    </message>
</context>
<context>
    <name>PageCanvas</name>
    <message>
        <source>Bu bağlantı açılsın mı?</source>
        <translation>Diesen Link öffnen?</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not ekle</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur.</source>
        <translation>Die Notiz erscheint als kleines Symbol auf der Seite; zum Lesen mit dem Zeiger darüberfahren.</translation>
    </message>
    <message>
        <source>Metin ekle</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Sayfaya yazılacak metin.</source>
        <translation>Text, der auf die Seite geschrieben wird.</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>PageSidebar</name>
    <message>
        <source>Sola döndür</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Sağa döndür</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten sayfa ekle</source>
        <translation>Seiten aus anderem PDF einfügen</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Sonrasına PDF Ekle…</source>
        <translation>PDF danach einfügen…</translation>
    </message>
    <message>
        <source>Ayrı PDF Olarak Kaydet…</source>
        <translation>Als eigenes PDF speichern…</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Belgeyi açmak için parolasını gir.</source>
        <translation>Gib das Passwort ein, um das Dokument zu öffnen.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Parola yanlış. Yeniden dene.</source>
        <translation>Falsches Passwort. Versuche es noch einmal.</translation>
    </message>
    <message>
        <source>“%1” parolalı</source>
        <translation>„%1“ ist passwortgeschützt</translation>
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
        <translation>72 dpi · Bildschirm</translation>
    </message>
    <message>
        <source>150 dpi · genel</source>
        <translation>150 dpi · allgemein</translation>
    </message>
    <message>
        <source>300 dpi · baskı</source>
        <translation>300 dpi · Druck</translation>
    </message>
    <message>
        <source>Çözünürlük</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>Exportieren</translation>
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
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>E-posta ile Gönder</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Yolu Kopyala</source>
        <translation>Pfad kopieren</translation>
    </message>
</context>
<context>
    <name>ProtectUnit</name>
    <message>
        <source>Açılış parolası</source>
        <translation>Öffnungspasswort</translation>
    </message>
    <message>
        <source>Parola (yeniden)</source>
        <translation>Passwort (wiederholen)</translation>
    </message>
    <message>
        <source>Parolalar aynı değil.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Sahip parolası (isteğe bağlı; izinleri değiştirmek için)</source>
        <translation>Eigentümerpasswort (optional; zum Ändern der Rechte)</translation>
    </message>
    <message>
        <source>Yazdırmaya izin ver</source>
        <translation>Drucken erlauben</translation>
    </message>
    <message>
        <source>Metin kopyalamaya izin ver</source>
        <translation>Kopieren von Text erlauben</translation>
    </message>
    <message>
        <source>AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz.</source>
        <translation>AES-Verschlüsselung. Wenn du das Passwort vergisst, lässt sich das Dokument nicht öffnen; Kivora speichert das Passwort nirgends.</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message numerus="yes">
        <source>Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).</source>
        <translation>
            <numerusform>Das Passwort ist zu lang: höchstens %1 Byte (Buchstaben wie ä, ö, ü zählen als zwei Byte).</numerusform>
            <numerusform>Das Passwort ist zu lang: höchstens %1 Byte (Buchstaben wie ä, ö, ü zählen als zwei Byte).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>Kivora ile Birleştir</source>
        <translation>Mit Kivora zusammenfügen</translation>
    </message>
    <message>
        <source>Kivora ile Sıkıştır</source>
        <translation>Mit Kivora komprimieren</translation>
    </message>
    <message>
        <source>Kivora ile Metni Tanı (OCR)</source>
        <translation>Mit Kivora Text erkennen (OCR)</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa</source>
        <translation>Dateien: %1, Seiten: %2</translation>
    </message>
    <message>
        <source>Metin tanınıyor</source>
        <translation>Text wird erkannt</translation>
    </message>
    <message>
        <source>Sıkıştırılıyor</source>
        <translation>Wird komprimiert</translation>
    </message>
    <message>
        <source>Birleştiriliyor</source>
        <translation>Wird zusammengefügt</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Listeyi Temizle</source>
        <translation>Liste leeren</translation>
    </message>
</context>
<context>
    <name>RedactFindUnit</name>
    <message>
        <source>Ayrıca şu metni bul (ad, adres…)</source>
        <translation>Auch diesen Text finden (Name, Adresse…)</translation>
    </message>
    <message>
        <source>Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir.</source>
        <translation>Funde werden rot gestrichelt markiert; wähle unerwünschte aus und entferne sie mit ⌫, oder zeichne selbst Bereiche. Beim Speichern werden diese Seiten zu Bildern und die Informationen darunter endgültig gelöscht.</translation>
    </message>
    <message numerus="yes">
        <source>%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.</source>
        <translation>
            <numerusform>%1 Stelle markiert. Prüfe sie auf der Seite und speichere dann.</numerusform>
            <numerusform>%1 Stellen markiert. Prüfe sie auf der Seite und speichere dann.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>Nichts gefunden. Bei gescannten Dokumenten zuerst OCR ausführen.</translation>
    </message>
    <message>
        <source>Bul ve İşaretle</source>
        <translation>Finden und markieren</translation>
    </message>
</context>
<context>
    <name>RedactionChip</name>
    <message numerus="yes">
        <source>%1 alan karartılacak; kaydedince kalıcı olur.</source>
        <translation>
            <numerusform>%1 Bereich wird geschwärzt; beim Speichern wird es endgültig.</numerusform>
            <numerusform>%1 Bereiche werden geschwärzt; beim Speichern wird es endgültig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Seç</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Genel</source>
        <translation>Allgemein</translation>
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
        <translation>Hier unterschreiben</translation>
    </message>
    <message>
        <source>İmzaların yalnızca bu Mac&apos;te saklanır; hiçbir yere gönderilmez.</source>
        <translation>Deine Unterschriften werden nur auf diesem Computer gespeichert und nirgendwohin gesendet.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Resimden Al…</source>
        <translation>Aus Bild…</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kaydet ve Kullan</source>
        <translation>Speichern und verwenden</translation>
    </message>
    <message>
        <source>Kayıtlı imzalar</source>
        <translation>Gespeicherte Unterschriften</translation>
    </message>
    <message>
        <source>İnce</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Orta</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu mürekkep en iyisi)</source>
        <translation>Wähle ein Foto oder einen Scan deiner Unterschrift (dunkle Tinte auf weißem Papier ist am besten)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Bu dosya resim olarak açılamadı.</source>
        <translation>Diese Datei konnte nicht als Bild geöffnet werden.</translation>
    </message>
    <message>
        <source>Resimde imza bulunamadı. Beyaz kâğıt üzerinde koyu mürekkeple atılmış bir imzanın fotoğrafını seç.</source>
        <translation>Im Bild wurde keine Unterschrift gefunden. Wähle ein Foto einer Unterschrift mit dunkler Tinte auf weißem Papier.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla</source>
        <translation>Klicke dorthin, wo die Unterschrift stehen soll</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>İmza kaydedilemedi: %1</source>
        <translation>Die Unterschrift konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>resim boş.</source>
        <translation>das Bild ist leer.</translation>
    </message>
    <message>
        <source>kullanıcı klasörü bulunamadı.</source>
        <translation>der Benutzerordner wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>SplitUnit</name>
    <message>
        <source>Sayfa aralıkları</source>
        <translation>Seitenbereiche</translation>
    </message>
    <message>
        <source>Her N sayfada bir</source>
        <translation>Alle N Seiten</translation>
    </message>
    <message>
        <source>Örnek: 1-3, 5, 8-</source>
        <translation>Beispiel: 1-3, 5, 8-</translation>
    </message>
    <message>
        <source>Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek.</source>
        <translation>Jeder durch Kommas getrennte Teil wird ein eigenes PDF. „8-“ bedeutet ab Seite acht bis zum Ende.</translation>
    </message>
    <message>
        <source>Her %1 sayfada yeni dosya</source>
        <translation>Neue Datei alle %1 Seiten</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Seç</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Vurgula</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Metin</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Karart</source>
        <translation>Schwärzen</translation>
    </message>
    <message>
        <source>Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ⌫ ile sil.</source>
        <translation>Text auswählen, Formulare ausfüllen; Anmerkungen zum Verschieben ziehen, mit ⌫ löschen.</translation>
    </message>
    <message>
        <source>Vurgulamak istediğin metni seç.</source>
        <translation>Wähle den Text, den du markieren möchtest.</translation>
    </message>
    <message>
        <source>Notun duracağı yere tıkla.</source>
        <translation>Klicke dorthin, wo die Notiz stehen soll.</translation>
    </message>
    <message>
        <source>Yazının başlayacağı yere tıkla.</source>
        <translation>Klicke dorthin, wo der Text beginnen soll.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla; sonra sürükleyerek taşı.</source>
        <translation>Klicke dorthin, wo die Unterschrift stehen soll; dann zum Verschieben ziehen.</translation>
    </message>
    <message>
        <source>Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur.</source>
        <translation>Ziehe, um den zu schwärzenden Bereich zu zeichnen. Beim Speichern wird es endgültig.</translation>
    </message>
</context>
<context>
    <name>ToolKind</name>
    <message>
        <source>Birleştir</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Resimden PDF&apos;e</source>
        <translation>Bilder zu PDF</translation>
    </message>
    <message>
        <source>PDF&apos;ten Resme</source>
        <translation>PDF zu Bildern</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>Text erkennen (OCR)</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>Passwort entfernen</translation>
    </message>
    <message>
        <source>Filigran</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Bul ve Karart</source>
        <translation>Finden und schwärzen</translation>
    </message>
    <message>
        <source>Toplu İşlem</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Birden çok PDF&apos;i ve resmi tek belgede topla</source>
        <translation>Mehrere PDFs und Bilder zu einem Dokument vereinen</translation>
    </message>
    <message>
        <source>Sayfa aralığına ya da her N sayfaya göre ayır</source>
        <translation>Nach Seitenbereichen oder alle N Seiten teilen</translation>
    </message>
    <message>
        <source>e-Devlet ve e-posta sınırlarına sığdır</source>
        <translation>An Größengrenzen von E-Mail und Portalen anpassen</translation>
    </message>
    <message>
        <source>JPG, PNG, HEIC fotoğraflardan PDF</source>
        <translation>PDF aus JPG-, PNG-, HEIC-Fotos</translation>
    </message>
    <message>
        <source>Her sayfayı PNG ya da JPEG olarak kaydet</source>
        <translation>Jede Seite als PNG oder JPEG speichern</translation>
    </message>
    <message>
        <source>Taranmış belgeyi aranabilir ve kopyalanabilir yap</source>
        <translation>Gescanntes Dokument durchsuchbar und kopierbar machen</translation>
    </message>
    <message>
        <source>Açılış parolası, kopyalama ve yazdırma sınırı</source>
        <translation>Öffnungspasswort, Kopier- und Druckbeschränkung</translation>
    </message>
    <message>
        <source>Bildiğin parolayı belgeden kaldır</source>
        <translation>Ein bekanntes Passwort aus dem Dokument entfernen</translation>
    </message>
    <message>
        <source>“ASLI GİBİDİR”, “TASLAK” gibi yazılar</source>
        <translation>Texte wie „BEGLAUBIGTE KOPIE“ oder „ENTWURF“</translation>
    </message>
    <message>
        <source>T.C. kimlik, IBAN, telefon numaralarını kalıcı sil</source>
        <translation>Ausweis-, IBAN- und Telefonnummern dauerhaft entfernen</translation>
    </message>
    <message>
        <source>Klasördeki bütün PDF&apos;leri sıkıştır ya da OCR&apos;la</source>
        <translation>Alle PDFs eines Ordners komprimieren oder per OCR erkennen</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Aç</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>İçindeki PDF&apos;ler işlenecek klasörü seç</source>
        <translation>Wähle den Ordner, dessen PDFs verarbeitet werden sollen</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>Ordner auswählen…</translation>
    </message>
    <message>
        <source>Alt klasörleri de dahil et</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Ekle…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Sıra için sürükle; ⌫ ile çıkar</source>
        <translation>Zum Sortieren ziehen; mit ⌫ entfernen</translation>
    </message>
    <message>
        <source>Ada göre sırala</source>
        <translation>Nach Namen sortieren</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa</source>
        <translation>
            <numerusform>%1 Seite</numerusform>
            <numerusform>%1 Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Klasör seçilmedi</source>
        <translation>Kein Ordner ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%1 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün dosyalara dokunulmaz.</source>
        <translation>
            <numerusform>%1 PDF gefunden. Die Ergebnisse kommen in den Unterordner „Kivora“; die Originaldateien bleiben unberührt.</numerusform>
            <numerusform>%1 PDFs gefunden. Die Ergebnisse kommen in den Unterordner „Kivora“; die Originaldateien bleiben unberührt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolUnit</name>
    <message>
        <source>PDF&apos;leri buraya sürükle</source>
        <translation>PDFs hierher ziehen</translation>
    </message>
</context>
<context>
    <name>ToolWorks</name>
    <message>
        <source>Uygulama kapanırken durduruldu.</source>
        <translation>Angehalten, weil die Anwendung beendet wird.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bayt</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaten küçük (%1); özgün hali korundu</source>
        <translation>Schon klein (%1); das Original wurde beibehalten</translation>
    </message>
    <message>
        <source>%1 → %2 (%%3 küçüldü)</source>
        <translation>%1 → %2 (%3 % kleiner)</translation>
    </message>
    <message>
        <source>“%1” seçilen klasörün içinde değil.</source>
        <translation>„%1“ liegt nicht im ausgewählten Ordner.</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa · %3</source>
        <translation>Dateien: %1, Seiten: %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 dosya oluşturuldu</source>
        <translation>
            <numerusform>%1 Datei erstellt</numerusform>
            <numerusform>%1 Dateien erstellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim · %2</source>
        <translation>
            <numerusform>%1 Bild · %2</numerusform>
            <numerusform>%1 Bilder · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim</source>
        <translation>
            <numerusform>%1 Bild</numerusform>
            <numerusform>%1 Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sayfa tanındı, %2 sayfada zaten metin vardı</source>
        <translation>Erkannte Seiten: %1; Seiten mit vorhandenem Text: %2</translation>
    </message>
    <message>
        <source>Parola kondu</source>
        <translation>Passwort festgelegt</translation>
    </message>
    <message>
        <source>Parola kaldırıldı</source>
        <translation>Passwort entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya eklendi</source>
        <translation>
            <numerusform>Zu %1 Seite hinzugefügt</numerusform>
            <numerusform>Zu %1 Seiten hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa tanındı</source>
        <translation>
            <numerusform>%1 Seite erkannt</numerusform>
            <numerusform>%1 Seiten erkannt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Araçlar</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Sayfalar</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>Seiten aus anderem PDF einfügen…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>Ausgewählte Seiten als eigenes PDF speichern…</translation>
    </message>
    <message>
        <source>Böl…</source>
        <translation>Teilen…</translation>
    </message>
    <message>
        <source>Dönüştür</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Sıkıştır…</source>
        <translation>Komprimieren…</translation>
    </message>
    <message>
        <source>Resim Olarak Dışa Aktar…</source>
        <translation>Als Bilder exportieren…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>Text erkennen (OCR)</translation>
    </message>
    <message>
        <source>Form ve İmza…</source>
        <translation>Formulare und Unterschriften…</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>Sensible Daten finden und schwärzen…</translation>
    </message>
    <message>
        <source>Filigran Ekle…</source>
        <translation>Wasserzeichen hinzufügen…</translation>
    </message>
    <message>
        <source>Parola Koy…</source>
        <translation>Passwort festlegen…</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>Drucken…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Sarı</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Pembe</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Sayfa kenar çubuğu</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklik var</source>
        <translation>Es gibt ungesicherte Änderungen</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Paylaş</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>Unterschriften verwalten…</translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>UnlockUnit</name>
    <message>
        <source>Belgenin parolası</source>
        <translation>Passwort des Dokuments</translation>
    </message>
    <message>
        <source>Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır.</source>
        <translation>Nur für Dokumente, deren Passwort du kennst. Die Kopie ohne Passwort wird mit der Endung „-entsperrt“ daneben gespeichert.</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>Passwort entfernen</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Sonra</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>İndiriliyor…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Kuruluyor; birazdan yeniden açılacak…</source>
        <translation>Wird installiert; Kivora startet gleich neu…</translation>
    </message>
    <message>
        <source>Yeni sürüm %1 hazır</source>
        <translation>Neue Version %1 ist bereit</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Yeni sürüm var: %1</source>
        <translation>Neue Version verfügbar: %1</translation>
    </message>
    <message>
        <source>İndiriliyor… %1</source>
        <translation>Wird geladen… %1</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>En güncel sürümü kullanıyorsun.</source>
        <translation>Du verwendest die neueste Version.</translation>
    </message>
    <message>
        <source>Kuruluyor…</source>
        <translation>Wird installiert…</translation>
    </message>
    <message>
        <source>Son denetim: %1</source>
        <translation>Zuletzt geprüft: %1</translation>
    </message>
    <message>
        <source>Henüz denetlenmedi.</source>
        <translation>Noch nicht geprüft.</translation>
    </message>
    <message>
        <source>Şimdi Denetle</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Şimdi Güncelle</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Güncellemeleri kendiliğinden denetle</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Açılışta ve 6 saatte bir %1&apos;deki imzalı sürüm bilgisine bakılır. Yeni sürüm yalnızca sen “Güncelle” dediğinde indirilir; imzası ve özeti doğrulanmadan kurulmaz.</source>
        <translation>Beim Start und alle 6 Stunden werden die signierten Versionsinformationen unter %1 abgefragt. Eine neue Version wird nur geladen, wenn du „Aktualisieren“ wählst, und erst installiert, wenn Signatur und Prüfsumme bestätigt sind.</translation>
    </message>
    <message>
        <source>Yeni sürüm: %1</source>
        <translation>Neue Version: %1</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>arşiv açma</source>
        <translation>Archiv entpacken</translation>
    </message>
    <message>
        <source>mühür denetimi</source>
        <translation>Siegelprüfung</translation>
    </message>
    <message>
        <source>Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>Mit diesem Konto kann nicht in den Ordner %1 geschrieben werden; die neue Version gibt es auf der Download-Seite.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>Ungültige Download-Adresse.</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>Der Update-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>Die Versionsinformationen konnten nicht geprüft werden; es wurde nichts aktualisiert.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>Die heruntergeladene Datei ist beschädigt; es wurde nichts aktualisiert.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Kivora sürümü değil.</source>
        <translation>Das heruntergeladene Paket ist nicht die erwartete Kivora-Version.</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%1).</source>
        <translation>Ein Installationsschritt ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>Keine Internetverbindung, oder der Server hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>Die Versionsinformationen konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>WatermarkUnit</name>
    <message>
        <source>ASLI GİBİDİR</source>
        <translation>BEGLAUBIGTE KOPIE</translation>
    </message>
    <message>
        <source>Yazı</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>TASLAK</source>
        <translation>ENTWURF</translation>
    </message>
    <message>
        <source>GİZLİDİR</source>
        <translation>VERTRAULICH</translation>
    </message>
    <message>
        <source>ÖRNEKTİR</source>
        <translation>MUSTER</translation>
    </message>
    <message>
        <source>Saydamlık</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Çapraz</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Filigranı Ekle</source>
        <translation>Wasserzeichen hinzufügen</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>Açmak istediğin PDF&apos;i seç (resim seçersen PDF&apos;e çevrilir)</source>
        <translation>Wähle das PDF zum Öffnen (ausgewählte Bilder werden zu einem PDF)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>„%1“ konnte nicht geöffnet werden; das PDF ist vielleicht beschädigt oder wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>“%1” belgesindeki değişiklikler kaydedilsin mi?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Kaydetmezsen değişikliklerin kaybolur.</source>
        <translation>Wenn du nicht speicherst, gehen deine Änderungen verloren.</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
</TS>
