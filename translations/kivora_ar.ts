<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="tr">
<context>
    <name>AnnotationChip</name>
    <message>
        <source>İmza</source>
        <translation>توقيع</translation>
    </message>
    <message>
        <source>Karartma alanı</source>
        <translation>منطقة الحجب</translation>
    </message>
    <message>
        <source>Eklenti</source>
        <translation>تعليق توضيحي</translation>
    </message>
    <message>
        <source>Küçült</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Büyüt</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Kivora açılamadı: “%1” klasörü bu kullanıcının değil.</source>
        <translation>تعذّر تشغيل Kivora: المجلد «⁨%1⁩» لا يخص هذا المستخدم.</translation>
    </message>
    <message>
        <source>Klasörü silip yeniden dene ya da oturumun XDG_RUNTIME_DIR klasörünü ayarla.</source>
        <translation>احذف المجلد وحاول مجددًا، أو اضبط مجلد XDG_RUNTIME_DIR لجلستك.</translation>
    </message>
</context>
<context>
    <name>BatchUnit</name>
    <message>
        <source>Sıkıştır</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Metni tanı (OCR)</source>
        <translation>التعرّف على النص (OCR)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Seviye</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Başlat</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>CompressUnit</name>
    <message>
        <source>Gri tonlamaya çevir (daha küçük)</source>
        <translation>تحويل إلى تدرج رمادي (أصغر)</translation>
    </message>
    <message>
        <source>Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen korunur. Çıktı “-kucuk” ekiyle yanına yazılır.</source>
        <translation>يبقى النص والرسومات متجهية، وتصغر الصور فقط. إذا جاءت النتيجة أكبر يُحتفظ بالملف الأصلي كما هو. يُكتب الناتج بجانبه بالإضافة «-مضغوط».</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>ضغط</translation>
    </message>
</context>
<context>
    <name>DocModel</name>
    <message>
        <source>Adsız</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Metin tanınıyor…</source>
        <translation>جارٍ التعرّف على النص…</translation>
    </message>
    <message>
        <source>Bütün sayfalarda zaten metin var.</source>
        <translation>كل الصفحات تحتوي على نص بالفعل.</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.</source>
        <translation>
            <numerusform>أُضيفت طبقة نصية إلى %1 صفحة. يمكن الآن البحث فيها ونسخها.</numerusform>
            <numerusform>أُضيفت طبقة نصية إلى صفحة واحدة (%1). يمكن الآن البحث فيها ونسخها.</numerusform>
            <numerusform>أُضيفت طبقة نصية إلى صفحتين (%1). يمكن الآن البحث فيهما ونسخهما.</numerusform>
            <numerusform>أُضيفت طبقة نصية إلى %1 صفحات. يمكن الآن البحث فيها ونسخها.</numerusform>
            <numerusform>أُضيفت طبقة نصية إلى %1 صفحة. يمكن الآن البحث فيها ونسخها.</numerusform>
            <numerusform>أُضيفت طبقة نصية إلى %1 صفحة. يمكن الآن البحث فيها ونسخها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filigran eklendi</source>
        <translation>أُضيفت العلامة المائية</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>تم الحفظ: ‪%1‬</translation>
    </message>
    <message>
        <source>Paylaşmadan önce kaydet.</source>
        <translation>احفظ المستند قبل المشاركة.</translation>
    </message>
    <message>
        <source>Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir.</source>
        <translation>اختر ملفات PDF أو الصور المراد إدراجها؛ تُضاف بعد الصفحة المحددة.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.</source>
        <translation>لا يُطبَّق الحجب إلا عند حفظ المستند؛ المناطق المحددة ظاهرة في هذا الناتج.</translation>
    </message>
    <message>
        <source>Karartmalar kalıcı olarak uygulansın mı?</source>
        <translation>هل تريد تطبيق الحجب نهائيًا؟</translation>
    </message>
    <message numerus="yes">
        <source>İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.</source>
        <translation>
            <numerusform>سيُحذف النص والصور أسفل المناطق المحددة (%1) وتتحول تلك الصفحات إلى صور. لا يمكن التراجع عن ذلك. إن شئت، أنشئ نسخة أولًا عبر «حفظ باسم».</numerusform>
            <numerusform>سيُحذف النص والصور أسفل المنطقة المحددة (%1) وتتحول صفحتها إلى صورة. لا يمكن التراجع عن ذلك. إن شئت، أنشئ نسخة أولًا عبر «حفظ باسم».</numerusform>
            <numerusform>سيُحذف النص والصور أسفل المنطقتين المحددتين (%1) وتتحول تلك الصفحات إلى صور. لا يمكن التراجع عن ذلك. إن شئت، أنشئ نسخة أولًا عبر «حفظ باسم».</numerusform>
            <numerusform>سيُحذف النص والصور أسفل %1 مناطق محددة وتتحول تلك الصفحات إلى صور. لا يمكن التراجع عن ذلك. إن شئت، أنشئ نسخة أولًا عبر «حفظ باسم».</numerusform>
            <numerusform>سيُحذف النص والصور أسفل %1 منطقة محددة وتتحول تلك الصفحات إلى صور. لا يمكن التراجع عن ذلك. إن شئت، أنشئ نسخة أولًا عبر «حفظ باسم».</numerusform>
            <numerusform>سيُحذف النص والصور أسفل %1 منطقة محددة وتتحول تلك الصفحات إلى صور. لا يمكن التراجع عن ذلك. إن شئت، أنشئ نسخة أولًا عبر «حفظ باسم».</numerusform>
        </translation>
    </message>
    <message>
        <source>Karart ve Kaydet</source>
        <translation>احجب واحفظ</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Karartma uygulanamadı; belge kaydedilmedi.</source>
        <translation>تعذّر تطبيق الحجب؛ لم يُحفظ المستند.</translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Karartmalar uygulanıyor…</source>
        <translation>جارٍ تطبيق الحجب…</translation>
    </message>
</context>
<context>
    <name>DocSession</name>
    <message>
        <source>Taşı</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>İşlem yapılamadı; belge olduğu gibi kaldı.</source>
        <translation>تعذّر تنفيذ العملية؛ بقي المستند كما هو.</translation>
    </message>
    <message>
        <source>Döndür</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Belgede en az bir sayfa kalmalı.</source>
        <translation>يجب أن تبقى صفحة واحدة على الأقل في المستند.</translation>
    </message>
    <message>
        <source>Sayfa Sil</source>
        <translation>حذف صفحة</translation>
    </message>
    <message>
        <source>Sayfa Taşı</source>
        <translation>نقل صفحة</translation>
    </message>
    <message>
        <source>Sayfa Ekle</source>
        <translation>إدراج صفحات</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa eklendi</source>
        <translation>
            <numerusform>أُدرجت %1 صفحة</numerusform>
            <numerusform>أُدرجت صفحة واحدة (%1)</numerusform>
            <numerusform>أُدرجت صفحتان (%1)</numerusform>
            <numerusform>أُدرجت %1 صفحات</numerusform>
            <numerusform>أُدرجت %1 صفحة</numerusform>
            <numerusform>أُدرجت %1 صفحة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>PDF&apos;i buraya bırak ya da açmak için tıkla</source>
        <translation>أفلت ملف PDF هنا أو انقر لفتحه</translation>
    </message>
    <message>
        <source>Resim bırakırsan PDF&apos;e çevrilir. Her şey bu bilgisayarda kalır; internet gerekmez.</source>
        <translation>الصور التي تفلتها تتحول إلى PDF. يبقى كل شيء على هذا الحاسوب؛ لا حاجة إلى الإنترنت.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>“%1” bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>لم يُعثر على «‪%1‬». في المستند الممسوح ضوئيًا شغّل OCR أولًا.</translation>
    </message>
    <message>
        <source>Bul</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Belgede aranacak metin</source>
        <translation>النص المراد البحث عنه في المستند</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Dosya Yöneticisi Eylemleri</source>
        <translation>إجراءات مدير الملفات</translation>
    </message>
    <message>
        <source>PDF&apos;e sağ tıkla: Kivora ile Birleştir, Sıkıştır, Metni Tanı</source>
        <translation>انقر بزر الفأرة الأيمن على PDF: الدمج والضغط والتعرّف على النص باستخدام Kivora</translation>
    </message>
    <message>
        <source>KDE, GNOME Dosyalar (Betikler) ve Nemo&apos;nun sağ tık menüsünde görünür. Bunlar ~/.local/share içindeki küçük dosyalardır; kapatınca silinir.</source>
        <translation>تظهر في قائمة النقر بزر الفأرة الأيمن في KDE وGNOME Files (النصوص البرمجية) وNemo. هي ملفات صغيرة في ‎~/.local/share‎؛ وتُحذف عند الإيقاف.</translation>
    </message>
    <message>
        <source>PDF&apos;ler için varsayılan uygulama</source>
        <translation>التطبيق الافتراضي لملفات PDF</translation>
    </message>
    <message>
        <source>%1, PDF&apos;lerde “Birlikte Aç” menüsünde her zaman görünür. Varsayılan uygulama yalnızca sen bu düğmeye basarsan değişir.</source>
        <translation>‪%1‬ يظهر دائمًا في قائمة «فتح باستخدام» لملفات PDF. لا يتغير التطبيق الافتراضي إلا إذا ضغطت هذا الزر.</translation>
    </message>
    <message>
        <source>Yönet…</source>
        <translation>إدارة…</translation>
    </message>
    <message>
        <source>İmzalar</source>
        <translation>التوقيعات</translation>
    </message>
    <message>
        <source>Gizlilik</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Belgelerin hiçbir sunucuya gönderilmez. OCR, sıkıştırma ve şifreleme tamamen bu bilgisayarda yapılır; tek ağ isteği güncelleme denetimidir.</source>
        <translation>لا تُرسل مستنداتك إلى أي خادم. يتم التعرّف الضوئي والضغط والتشفير بالكامل على هذا الحاسوب؛ والطلب الشبكي الوحيد هو التحقق من التحديثات.</translation>
    </message>
    <message>
        <source>Şu an: %1</source>
        <translation>الحالي: ‪%1‬</translation>
    </message>
    <message>
        <source>PDF görüntüleyiciye geri ver</source>
        <translation>أعِده إلى عارض PDF</translation>
    </message>
    <message>
        <source>%1 uygulamasına geri ver</source>
        <translation>أعِده إلى ‪%1‬</translation>
    </message>
    <message>
        <source>%1 olsun</source>
        <translation>اجعل ‪%1‬ الافتراضي</translation>
    </message>
    <message numerus="yes">
        <source>%1 kayıtlı imza · yalnızca bu bilgisayarda</source>
        <translation>
            <numerusform>التوقيعات المحفوظة: %1 · على هذا الحاسوب فقط</numerusform>
            <numerusform>توقيع محفوظ واحد (%1) · على هذا الحاسوب فقط</numerusform>
            <numerusform>توقيعان محفوظان (%1) · على هذا الحاسوب فقط</numerusform>
            <numerusform>%1 توقيعات محفوظة · على هذا الحاسوب فقط</numerusform>
            <numerusform>%1 توقيعًا محفوظًا · على هذا الحاسوب فقط</numerusform>
            <numerusform>%1 توقيع محفوظ · على هذا الحاسوب فقط</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintChip</name>
    <message>
        <source>Bitti</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Araçlar</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Son açılanlar</source>
        <translation>الأخيرة</translation>
    </message>
</context>
<context>
    <name>ImagesToPdfUnit</name>
    <message>
        <source>Resimleri buraya sürükle</source>
        <translation>اسحب الصور إلى هنا</translation>
    </message>
    <message>
        <source>A4 sayfaya yerleştir (yatay resimler yatay sayfa)</source>
        <translation>وضعها على صفحات A4 (الصور الأفقية على صفحات أفقية)</translation>
    </message>
    <message>
        <source>Kapalıysa her sayfa resmin kendi boyutunda olur.</source>
        <translation>عند الإيقاف تأخذ كل صفحة حجم صورتها.</translation>
    </message>
    <message>
        <source>PDF Yap</source>
        <translation>إنشاء PDF</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Beklenmeyen bir hata oluştu.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
</context>
<context>
    <name>JobRowLine</name>
    <message>
        <source>Aç</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Dosya yöneticisinde göster</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>تعذّر فتح مدير الملفات. الملف: ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>JobsWindowView</name>
    <message>
        <source>Durdur</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Sistem dili</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Yeni dil, Kivora yeniden açılınca geçerli olur.</source>
        <translation>تسري اللغة الجديدة عند إعادة تشغيل Kivora.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>أعد التشغيل الآن</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>لاحقًا</translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>Ayarlar…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>التحقق من التحديثات…</translation>
    </message>
    <message>
        <source>Kivora&apos;dan Çık</source>
        <translation>إنهاء Kivora</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Başlangıç Penceresi</source>
        <translation>نافذة البدء</translation>
    </message>
    <message>
        <source>Aç…</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>Son Açılanlar</source>
        <translation>المفتوحة مؤخرًا</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Farklı Kaydet…</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>Paylaş…</source>
        <translation>مشاركة…</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Düzen</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Bul…</source>
        <translation>بحث…</translation>
    </message>
    <message>
        <source>Sonrakini Bul</source>
        <translation>البحث عن التالي</translation>
    </message>
    <message>
        <source>Öncekini Bul</source>
        <translation>البحث عن السابق</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Sayfa Kenar Çubuğu</source>
        <translation>الشريط الجانبي للصفحات</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Sayfaya Sığdır</source>
        <translation>ملاءمة للصفحة</translation>
    </message>
    <message>
        <source>Gerçek Boyut</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Tek Sayfa</source>
        <translation>صفحة واحدة</translation>
    </message>
    <message>
        <source>İki Sayfa</source>
        <translation>صفحتان</translation>
    </message>
    <message>
        <source>Sayfa</source>
        <translation>صفحة</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Sayfayı Sil</source>
        <translation>حذف الصفحة</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>إدراج صفحات من PDF آخر…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>حفظ الصفحات المحددة كملف PDF منفصل…</translation>
    </message>
    <message>
        <source>Önceki Sayfa</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Sonraki Sayfa</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>إدارة التوقيعات…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>التعرّف على النص (OCR)</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>البحث عن البيانات الحساسة وحجبها…</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>%1 Web Sayfası</source>
        <translation>موقع ‪%1‬</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>تعذّر فتح مدير الملفات. الملف: ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>MergeUnit</name>
    <message>
        <source>Birleştir</source>
        <translation>دمج</translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>-birlesik</source>
        <translation>-مدمج</translation>
    </message>
    <message>
        <source>-kucuk</source>
        <translation>-مضغوط</translation>
    </message>
    <message>
        <source>-ocr</source>
        <translation>-ocr</translation>
    </message>
    <message>
        <source>-sifreli</source>
        <translation>-محمي</translation>
    </message>
    <message>
        <source>-sifresiz</source>
        <translation>-بلا-كلمة-سر</translation>
    </message>
    <message>
        <source>-filigranli</source>
        <translation>-علامة-مائية</translation>
    </message>
    <message>
        <source>%1 parçaları</source>
        <translation>أجزاء ‪%1‬</translation>
    </message>
    <message>
        <source>%1 resimleri</source>
        <translation>صور ‪%1‬</translation>
    </message>
    <message>
        <source>Belge</source>
        <translation>مستند</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>صور</translation>
    </message>
</context>
<context>
    <name>OcrUnit</name>
    <message>
        <source>Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı eklenir. Çıktı “-ocr” ekiyle yanına yazılır.</source>
        <translation>يُتعرّف على النص التركي والإنجليزي. لا يتغير مظهر الصفحة؛ تُضاف فوقها طبقة نصية غير مرئية. يُكتب الناتج بجانبه بالإضافة «-ocr».</translation>
    </message>
    <message>
        <source>Metni Tanı</source>
        <translation>التعرّف على النص</translation>
    </message>
</context>
<context>
    <name>PDFOps</name>
    <message>
        <source>Yüksek kalite</source>
        <translation>جودة عالية</translation>
    </message>
    <message>
        <source>220 dpi · baskıya uygun</source>
        <translation>220 dpi · مناسب للطباعة</translation>
    </message>
    <message>
        <source>Dengeli</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>150 dpi · e-posta ve e-Devlet yüklemesi için</source>
        <translation>150 dpi · للبريد الإلكتروني والرفع إلى البوابات الحكومية</translation>
    </message>
    <message>
        <source>Küçük</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>120 dpi · ekranda okumak için</source>
        <translation>120 dpi · للقراءة على الشاشة</translation>
    </message>
    <message>
        <source>En küçük</source>
        <translation>الأصغر</translation>
    </message>
    <message>
        <source>96 dpi · boyut sınırı çok darsa</source>
        <translation>96 dpi · إذا كان حد الحجم ضيقًا جدًا</translation>
    </message>
    <message>
        <source>T.C. kimlik numaraları</source>
        <translation>أرقام الهوية التركية</translation>
    </message>
    <message>
        <source>IBAN&apos;lar</source>
        <translation>أرقام IBAN</translation>
    </message>
    <message>
        <source>Telefon numaraları</source>
        <translation>أرقام الهواتف</translation>
    </message>
    <message>
        <source>E-posta adresleri</source>
        <translation>عناوين البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Metin tanınamadı.</source>
        <translation>تعذّر التعرّف على أي نص.</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>تعذّر فتح «‪%1‬»؛ قد يكون ملف PDF تالفًا أو غير مدعوم.</translation>
    </message>
    <message>
        <source>“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.</source>
        <translation>«‪%1‬» محمي بكلمة سر. أزل كلمة السر أولًا، أو افتح المستند وأدخل كلمة السر.</translation>
    </message>
    <message>
        <source>“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.</source>
        <translation>تعذّر حفظ «‪%1‬». تأكد من أن لديك إذن الكتابة في المجلد.</translation>
    </message>
    <message>
        <source>Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10</source>
        <translation>تعذّر فهم نطاق الصفحات: «‪%1‬». مثال: ‎1-3, 5, 8-10‎</translation>
    </message>
    <message>
        <source>İşlenecek sayfa yok.</source>
        <translation>لا توجد صفحات للمعالجة.</translation>
    </message>
    <message>
        <source>Parola yanlış.</source>
        <translation>كلمة السر خاطئة.</translation>
    </message>
    <message>
        <source>Bu belgede parola yok.</source>
        <translation>لا توجد كلمة سر لهذا المستند.</translation>
    </message>
</context>
<context>
    <name>PageCanvas</name>
    <message>
        <source>Bu bağlantı açılsın mı?</source>
        <translation>هل تريد فتح هذا الرابط؟</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Not ekle</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur.</source>
        <translation>تظهر الملاحظة كرمز صغير على الصفحة؛ مرّر المؤشر فوقه لقراءتها.</translation>
    </message>
    <message>
        <source>Metin ekle</source>
        <translation>إضافة نص</translation>
    </message>
    <message>
        <source>Sayfaya yazılacak metin.</source>
        <translation>النص المراد كتابته على الصفحة.</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>تحرير</translation>
    </message>
</context>
<context>
    <name>PageSidebar</name>
    <message>
        <source>Sola döndür</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Sağa döndür</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten sayfa ekle</source>
        <translation>إدراج صفحات من PDF آخر</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Sonrasına PDF Ekle…</source>
        <translation>إدراج PDF بعدها…</translation>
    </message>
    <message>
        <source>Ayrı PDF Olarak Kaydet…</source>
        <translation>حفظ كملف PDF منفصل…</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Belgeyi açmak için parolasını gir.</source>
        <translation>أدخل كلمة السر لفتح المستند.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Parola yanlış. Yeniden dene.</source>
        <translation>كلمة السر خاطئة. حاول مجددًا.</translation>
    </message>
    <message>
        <source>“%1” parolalı</source>
        <translation>«‪%1‬» محمي بكلمة سر</translation>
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
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>72 dpi · ekran</source>
        <translation>72 dpi · شاشة</translation>
    </message>
    <message>
        <source>150 dpi · genel</source>
        <translation>150 dpi · عام</translation>
    </message>
    <message>
        <source>300 dpi · baskı</source>
        <translation>300 dpi · طباعة</translation>
    </message>
    <message>
        <source>Çözünürlük</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Tamam</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Birlikte Aç</source>
        <translation>فتح باستخدام</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>E-posta ile Gönder</source>
        <translation>إرسال بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Yolu Kopyala</source>
        <translation>نسخ المسار</translation>
    </message>
</context>
<context>
    <name>ProtectUnit</name>
    <message>
        <source>Açılış parolası</source>
        <translation>كلمة سر الفتح</translation>
    </message>
    <message>
        <source>Parola (yeniden)</source>
        <translation>كلمة السر (مرة أخرى)</translation>
    </message>
    <message>
        <source>Parolalar aynı değil.</source>
        <translation>كلمتا السر غير متطابقتين.</translation>
    </message>
    <message>
        <source>Sahip parolası (isteğe bağlı; izinleri değiştirmek için)</source>
        <translation>كلمة سر المالك (اختيارية؛ لتغيير الأذونات)</translation>
    </message>
    <message>
        <source>Yazdırmaya izin ver</source>
        <translation>السماح بالطباعة</translation>
    </message>
    <message>
        <source>Metin kopyalamaya izin ver</source>
        <translation>السماح بنسخ النص</translation>
    </message>
    <message>
        <source>AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz.</source>
        <translation>تشفير AES. إذا نسيت كلمة السر فلن يُفتح المستند؛ ولا يحفظ Kivora كلمة السر في أي مكان.</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>إضافة كلمة سر</translation>
    </message>
    <message numerus="yes">
        <source>Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).</source>
        <translation>
            <numerusform>كلمة السر طويلة جدًا: %1 بايت على الأكثر (كل حرف عربي يُحسب بايتين).</numerusform>
            <numerusform>كلمة السر طويلة جدًا: بايت واحد (%1) على الأكثر (كل حرف عربي يُحسب بايتين).</numerusform>
            <numerusform>كلمة السر طويلة جدًا: بايتان (%1) على الأكثر (كل حرف عربي يُحسب بايتين).</numerusform>
            <numerusform>كلمة السر طويلة جدًا: %1 بايتات على الأكثر (كل حرف عربي يُحسب بايتين).</numerusform>
            <numerusform>كلمة السر طويلة جدًا: %1 بايتًا على الأكثر (كل حرف عربي يُحسب بايتين).</numerusform>
            <numerusform>كلمة السر طويلة جدًا: %1 بايت على الأكثر (كل حرف عربي يُحسب بايتين).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>Kivora ile Birleştir</source>
        <translation>الدمج باستخدام Kivora</translation>
    </message>
    <message>
        <source>Kivora ile Sıkıştır</source>
        <translation>الضغط باستخدام Kivora</translation>
    </message>
    <message>
        <source>Kivora ile Metni Tanı (OCR)</source>
        <translation>التعرّف على النص (OCR) باستخدام Kivora</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa</source>
        <translation>الملفات: %1، الصفحات: %2</translation>
    </message>
    <message>
        <source>Metin tanınıyor</source>
        <translation>جارٍ التعرّف على النص</translation>
    </message>
    <message>
        <source>Sıkıştırılıyor</source>
        <translation>جارٍ الضغط</translation>
    </message>
    <message>
        <source>Birleştiriliyor</source>
        <translation>جارٍ الدمج</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Listeyi Temizle</source>
        <translation>مسح القائمة</translation>
    </message>
</context>
<context>
    <name>RedactFindUnit</name>
    <message>
        <source>Ayrıca şu metni bul (ad, adres…)</source>
        <translation>ابحث أيضًا عن هذا النص (اسم، عنوان…)</translation>
    </message>
    <message>
        <source>Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir.</source>
        <translation>تُحدَّد النتائج بخط أحمر متقطع؛ حدّد ما لا تريده وأزله بـ ⌫، أو ارسم مناطق بنفسك. عند الحفظ تتحول تلك الصفحات إلى صور وتُحذف المعلومات أسفلها نهائيًا.</translation>
    </message>
    <message numerus="yes">
        <source>%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.</source>
        <translation>
            <numerusform>حُدّد %1 موضع. راجعه في الصفحة ثم احفظ.</numerusform>
            <numerusform>حُدّد موضع واحد (%1). راجعه في الصفحة ثم احفظ.</numerusform>
            <numerusform>حُدّد موضعان (%1). راجعهما في الصفحة ثم احفظ.</numerusform>
            <numerusform>حُدّدت %1 مواضع. راجعها في الصفحة ثم احفظ.</numerusform>
            <numerusform>حُدّد %1 موضعًا. راجعها في الصفحة ثم احفظ.</numerusform>
            <numerusform>حُدّد %1 موضع. راجعها في الصفحة ثم احفظ.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>لم يُعثر على شيء. في المستند الممسوح ضوئيًا شغّل OCR أولًا.</translation>
    </message>
    <message>
        <source>Bul ve İşaretle</source>
        <translation>بحث وتحديد</translation>
    </message>
</context>
<context>
    <name>RedactionChip</name>
    <message numerus="yes">
        <source>%1 alan karartılacak; kaydedince kalıcı olur.</source>
        <translation>
            <numerusform>سيُحجب %1 منطقة؛ ويصبح الحجب نهائيًا عند الحفظ.</numerusform>
            <numerusform>ستُحجب منطقة واحدة (%1)؛ ويصبح الحجب نهائيًا عند الحفظ.</numerusform>
            <numerusform>ستُحجب منطقتان (%1)؛ ويصبح الحجب نهائيًا عند الحفظ.</numerusform>
            <numerusform>ستُحجب %1 مناطق؛ ويصبح الحجب نهائيًا عند الحفظ.</numerusform>
            <numerusform>ستُحجب %1 منطقة؛ ويصبح الحجب نهائيًا عند الحفظ.</numerusform>
            <numerusform>ستُحجب %1 منطقة؛ ويصبح الحجب نهائيًا عند الحفظ.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Seç</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Genel</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>التحديثات</translation>
    </message>
</context>
<context>
    <name>SignaturePad</name>
    <message>
        <source>Buraya imzanı at</source>
        <translation>وقّع هنا</translation>
    </message>
    <message>
        <source>İmzaların yalnızca bu Mac&apos;te saklanır; hiçbir yere gönderilmez.</source>
        <translation>تُحفظ توقيعاتك على هذا الحاسوب فقط ولا تُرسل إلى أي مكان.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>توقيع</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Resimden Al…</source>
        <translation>من صورة…</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Kaydet ve Kullan</source>
        <translation>احفظ واستخدم</translation>
    </message>
    <message>
        <source>Kayıtlı imzalar</source>
        <translation>التوقيعات المحفوظة</translation>
    </message>
    <message>
        <source>İnce</source>
        <translation>رفيع</translation>
    </message>
    <message>
        <source>Orta</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation>سميك</translation>
    </message>
    <message>
        <source>İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu mürekkep en iyisi)</source>
        <translation>اختر صورة أو مسحًا ضوئيًا لتوقيعك (الحبر الداكن على ورق أبيض هو الأفضل)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Bu dosya resim olarak açılamadı.</source>
        <translation>تعذّر فتح هذا الملف كصورة.</translation>
    </message>
    <message>
        <source>Resimde imza bulunamadı. Beyaz kâğıt üzerinde koyu mürekkeple atılmış bir imzanın fotoğrafını seç.</source>
        <translation>لم يُعثر على توقيع في الصورة. اختر صورة لتوقيع بحبر داكن على ورق أبيض.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla</source>
        <translation>انقر حيث تريد وضع التوقيع</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>İmza kaydedilemedi: %1</source>
        <translation>تعذّر حفظ التوقيع: %1</translation>
    </message>
    <message>
        <source>resim boş.</source>
        <translation>الصورة فارغة.</translation>
    </message>
    <message>
        <source>kullanıcı klasörü bulunamadı.</source>
        <translation>لم يُعثر على مجلد المستخدم.</translation>
    </message>
</context>
<context>
    <name>SplitUnit</name>
    <message>
        <source>Sayfa aralıkları</source>
        <translation>نطاقات الصفحات</translation>
    </message>
    <message>
        <source>Her N sayfada bir</source>
        <translation>كل N صفحة</translation>
    </message>
    <message>
        <source>Örnek: 1-3, 5, 8-</source>
        <translation>مثال: ‎1-3, 5, 8-‎</translation>
    </message>
    <message>
        <source>Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek.</source>
        <translation>كل جزء مفصول بفاصلة يصبح ملف PDF مستقلًا. «‎8-‎» تعني من الصفحة الثامنة حتى النهاية.</translation>
    </message>
    <message>
        <source>Her %1 sayfada yeni dosya</source>
        <translation>ملف جديد كل %1 صفحة</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>تقسيم</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Seç</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Vurgula</source>
        <translation>تظليل</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Metin</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>توقيع</translation>
    </message>
    <message>
        <source>Karart</source>
        <translation>حجب</translation>
    </message>
    <message>
        <source>Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ⌫ ile sil.</source>
        <translation>حدّد النص واملأ النماذج؛ اسحب التعليق لنقله، واحذفه بـ ⌫.</translation>
    </message>
    <message>
        <source>Vurgulamak istediğin metni seç.</source>
        <translation>حدّد النص الذي تريد تظليله.</translation>
    </message>
    <message>
        <source>Notun duracağı yere tıkla.</source>
        <translation>انقر حيث تريد وضع الملاحظة.</translation>
    </message>
    <message>
        <source>Yazının başlayacağı yere tıkla.</source>
        <translation>انقر حيث تريد أن يبدأ النص.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla; sonra sürükleyerek taşı.</source>
        <translation>انقر حيث تريد وضع التوقيع؛ ثم اسحبه لنقله.</translation>
    </message>
    <message>
        <source>Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur.</source>
        <translation>اسحب لرسم المنطقة المراد حجبها. يصبح الحجب نهائيًا عند الحفظ.</translation>
    </message>
</context>
<context>
    <name>ToolKind</name>
    <message>
        <source>Birleştir</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Resimden PDF&apos;e</source>
        <translation>من صور إلى PDF</translation>
    </message>
    <message>
        <source>PDF&apos;ten Resme</source>
        <translation>من PDF إلى صور</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>التعرّف على النص (OCR)</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>إضافة كلمة سر</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>إزالة كلمة السر</translation>
    </message>
    <message>
        <source>Filigran</source>
        <translation>علامة مائية</translation>
    </message>
    <message>
        <source>Bul ve Karart</source>
        <translation>بحث وحجب</translation>
    </message>
    <message>
        <source>Toplu İşlem</source>
        <translation>معالجة دفعية</translation>
    </message>
    <message>
        <source>Birden çok PDF&apos;i ve resmi tek belgede topla</source>
        <translation>اجمع عدة ملفات PDF وصور في مستند واحد</translation>
    </message>
    <message>
        <source>Sayfa aralığına ya da her N sayfaya göre ayır</source>
        <translation>قسّم حسب نطاقات الصفحات أو كل N صفحة</translation>
    </message>
    <message>
        <source>e-Devlet ve e-posta sınırlarına sığdır</source>
        <translation>لتناسب حدود حجم البريد الإلكتروني والرفع</translation>
    </message>
    <message>
        <source>JPG, PNG, HEIC fotoğraflardan PDF</source>
        <translation>PDF من صور JPG وPNG وHEIC</translation>
    </message>
    <message>
        <source>Her sayfayı PNG ya da JPEG olarak kaydet</source>
        <translation>احفظ كل صفحة بصيغة PNG أو JPEG</translation>
    </message>
    <message>
        <source>Taranmış belgeyi aranabilir ve kopyalanabilir yap</source>
        <translation>اجعل المستند الممسوح قابلًا للبحث والنسخ</translation>
    </message>
    <message>
        <source>Açılış parolası, kopyalama ve yazdırma sınırı</source>
        <translation>كلمة سر للفتح وتقييد النسخ والطباعة</translation>
    </message>
    <message>
        <source>Bildiğin parolayı belgeden kaldır</source>
        <translation>أزل كلمة سر تعرفها من المستند</translation>
    </message>
    <message>
        <source>“ASLI GİBİDİR”, “TASLAK” gibi yazılar</source>
        <translation>نصوص مثل «نسخة طبق الأصل» و«مسودة»</translation>
    </message>
    <message>
        <source>T.C. kimlik, IBAN, telefon numaralarını kalıcı sil</source>
        <translation>احذف أرقام الهوية وIBAN والهواتف نهائيًا</translation>
    </message>
    <message>
        <source>Klasördeki bütün PDF&apos;leri sıkıştır ya da OCR&apos;la</source>
        <translation>اضغط كل ملفات PDF في مجلد أو تعرّف على نصوصها</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Aç</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>İçindeki PDF&apos;ler işlenecek klasörü seç</source>
        <translation>اختر المجلد الذي ستُعالج ملفات PDF فيه</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>اختيار مجلد…</translation>
    </message>
    <message>
        <source>Alt klasörleri de dahil et</source>
        <translation>تضمين المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Ekle…</source>
        <translation>إضافة…</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Sıra için sürükle; ⌫ ile çıkar</source>
        <translation>اسحب لتغيير الترتيب؛ وأزل بـ ⌫</translation>
    </message>
    <message>
        <source>Ada göre sırala</source>
        <translation>ترتيب حسب الاسم</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa</source>
        <translation>
            <numerusform>%1 صفحة</numerusform>
            <numerusform>صفحة واحدة (%1)</numerusform>
            <numerusform>صفحتان (%1)</numerusform>
            <numerusform>%1 صفحات</numerusform>
            <numerusform>%1 صفحة</numerusform>
            <numerusform>%1 صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Klasör seçilmedi</source>
        <translation>لم يُختر مجلد</translation>
    </message>
    <message numerus="yes">
        <source>%1 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün dosyalara dokunulmaz.</source>
        <translation>
            <numerusform>عُثر على %1 ملف PDF. تُكتب النتائج في المجلد الفرعي «Kivora»؛ ولا تُمس الملفات الأصلية.</numerusform>
            <numerusform>عُثر على ملف PDF واحد (%1). تُكتب النتائج في المجلد الفرعي «Kivora»؛ ولا تُمس الملفات الأصلية.</numerusform>
            <numerusform>عُثر على ملفي PDF (%1). تُكتب النتائج في المجلد الفرعي «Kivora»؛ ولا تُمس الملفات الأصلية.</numerusform>
            <numerusform>عُثر على %1 ملفات PDF. تُكتب النتائج في المجلد الفرعي «Kivora»؛ ولا تُمس الملفات الأصلية.</numerusform>
            <numerusform>عُثر على %1 ملف PDF. تُكتب النتائج في المجلد الفرعي «Kivora»؛ ولا تُمس الملفات الأصلية.</numerusform>
            <numerusform>عُثر على %1 ملف PDF. تُكتب النتائج في المجلد الفرعي «Kivora»؛ ولا تُمس الملفات الأصلية.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolUnit</name>
    <message>
        <source>PDF&apos;leri buraya sürükle</source>
        <translation>اسحب ملفات PDF إلى هنا</translation>
    </message>
</context>
<context>
    <name>ToolWorks</name>
    <message>
        <source>Uygulama kapanırken durduruldu.</source>
        <translation>أُوقف لأن التطبيق يُغلق.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bayt</source>
        <translation>
            <numerusform>%1 بايت</numerusform>
            <numerusform>%1 بايت</numerusform>
            <numerusform>%1 بايت</numerusform>
            <numerusform>%1 بايتات</numerusform>
            <numerusform>%1 بايت</numerusform>
            <numerusform>%1 بايت</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaten küçük (%1); özgün hali korundu</source>
        <translation>صغير بالفعل (⁨%1⁩)؛ أُبقي على الأصل</translation>
    </message>
    <message>
        <source>%1 → %2 (%%3 küçüldü)</source>
        <translation>⁨%1⁩ ← ⁨%2⁩ (أصغر بنسبة %3٪)</translation>
    </message>
    <message>
        <source>“%1” seçilen klasörün içinde değil.</source>
        <translation>«‪%1‬» ليس داخل المجلد المختار.</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa · %3</source>
        <translation>الملفات: %1، الصفحات: %2 · ⁨%3⁩</translation>
    </message>
    <message numerus="yes">
        <source>%1 dosya oluşturuldu</source>
        <translation>
            <numerusform>أُنشئ %1 ملف</numerusform>
            <numerusform>أُنشئ ملف واحد (%1)</numerusform>
            <numerusform>أُنشئ ملفان (%1)</numerusform>
            <numerusform>أُنشئت %1 ملفات</numerusform>
            <numerusform>أُنشئ %1 ملفًا</numerusform>
            <numerusform>أُنشئ %1 ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim · %2</source>
        <translation>
            <numerusform>%1 صورة · ⁨%2⁩</numerusform>
            <numerusform>صورة واحدة (%1) · ⁨%2⁩</numerusform>
            <numerusform>صورتان (%1) · ⁨%2⁩</numerusform>
            <numerusform>%1 صور · ⁨%2⁩</numerusform>
            <numerusform>%1 صورة · ⁨%2⁩</numerusform>
            <numerusform>%1 صورة · ⁨%2⁩</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim</source>
        <translation>
            <numerusform>%1 صورة</numerusform>
            <numerusform>صورة واحدة (%1)</numerusform>
            <numerusform>صورتان (%1)</numerusform>
            <numerusform>%1 صور</numerusform>
            <numerusform>%1 صورة</numerusform>
            <numerusform>%1 صورة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sayfa tanındı, %2 sayfada zaten metin vardı</source>
        <translation>الصفحات المتعرَّف عليها: %1؛ الصفحات التي كان فيها نص بالفعل: %2</translation>
    </message>
    <message>
        <source>Parola kondu</source>
        <translation>أُضيفت كلمة السر</translation>
    </message>
    <message>
        <source>Parola kaldırıldı</source>
        <translation>أُزيلت كلمة السر</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya eklendi</source>
        <translation>
            <numerusform>أُضيفت إلى %1 صفحة</numerusform>
            <numerusform>أُضيفت إلى صفحة واحدة (%1)</numerusform>
            <numerusform>أُضيفت إلى صفحتين (%1)</numerusform>
            <numerusform>أُضيفت إلى %1 صفحات</numerusform>
            <numerusform>أُضيفت إلى %1 صفحة</numerusform>
            <numerusform>أُضيفت إلى %1 صفحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa tanındı</source>
        <translation>
            <numerusform>تُعرّف على %1 صفحة</numerusform>
            <numerusform>تُعرّف على صفحة واحدة (%1)</numerusform>
            <numerusform>تُعرّف على صفحتين (%1)</numerusform>
            <numerusform>تُعرّف على %1 صفحات</numerusform>
            <numerusform>تُعرّف على %1 صفحة</numerusform>
            <numerusform>تُعرّف على %1 صفحة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Araçlar</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Sayfalar</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>إدراج صفحات من PDF آخر…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>حفظ الصفحات المحددة كملف PDF منفصل…</translation>
    </message>
    <message>
        <source>Böl…</source>
        <translation>تقسيم…</translation>
    </message>
    <message>
        <source>Dönüştür</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Sıkıştır…</source>
        <translation>ضغط…</translation>
    </message>
    <message>
        <source>Resim Olarak Dışa Aktar…</source>
        <translation>تصدير كصور…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>التعرّف على النص (OCR)</translation>
    </message>
    <message>
        <source>Form ve İmza…</source>
        <translation>النماذج والتوقيعات…</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>البحث عن البيانات الحساسة وحجبها…</translation>
    </message>
    <message>
        <source>Filigran Ekle…</source>
        <translation>إضافة علامة مائية…</translation>
    </message>
    <message>
        <source>Parola Koy…</source>
        <translation>إضافة كلمة سر…</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>طباعة…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Sarı</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Pembe</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Sayfa kenar çubuğu</source>
        <translation>الشريط الجانبي للصفحات</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklik var</source>
        <translation>توجد تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Paylaş</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>إدارة التوقيعات…</translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>UnlockUnit</name>
    <message>
        <source>Belgenin parolası</source>
        <translation>كلمة سر المستند</translation>
    </message>
    <message>
        <source>Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır.</source>
        <translation>للمستندات التي تعرف كلمة سرها فقط. تُكتب النسخة بلا كلمة سر بجانبه بالإضافة «-بلا-كلمة-سر».</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>إزالة كلمة السر</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Sonra</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>İndiriliyor…</source>
        <translation>جارٍ التنزيل…</translation>
    </message>
    <message>
        <source>Kuruluyor; birazdan yeniden açılacak…</source>
        <translation>جارٍ التثبيت؛ سيُعاد فتح Kivora بعد قليل…</translation>
    </message>
    <message>
        <source>Yeni sürüm %1 hazır</source>
        <translation>الإصدار الجديد ⁨%1⁩ جاهز</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Yeni sürüm var: %1</source>
        <translation>يتوفر إصدار جديد: ⁨%1⁩</translation>
    </message>
    <message>
        <source>İndiriliyor… %1</source>
        <translation>جارٍ التنزيل… ⁨%1⁩</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>En güncel sürümü kullanıyorsun.</source>
        <translation>أنت تستخدم أحدث إصدار.</translation>
    </message>
    <message>
        <source>Kuruluyor…</source>
        <translation>جارٍ التثبيت…</translation>
    </message>
    <message>
        <source>Son denetim: %1</source>
        <translation>آخر تحقق: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Henüz denetlenmedi.</source>
        <translation>لم يُتحقق بعد.</translation>
    </message>
    <message>
        <source>Şimdi Denetle</source>
        <translation>تحقق الآن</translation>
    </message>
    <message>
        <source>Şimdi Güncelle</source>
        <translation>حدّث الآن</translation>
    </message>
    <message>
        <source>Güncellemeleri kendiliğinden denetle</source>
        <translation>التحقق من التحديثات تلقائيًا</translation>
    </message>
    <message>
        <source>Açılışta ve 6 saatte bir %1&apos;deki imzalı sürüm bilgisine bakılır. Yeni sürüm yalnızca sen “Güncelle” dediğinde indirilir; imzası ve özeti doğrulanmadan kurulmaz.</source>
        <translation>عند التشغيل وكل 6 ساعات تُراجع معلومات الإصدار الموقّعة في ⁨%1⁩. لا يُنزَّل الإصدار الجديد إلا عندما تختار «تحديث»، ولا يُثبَّت قبل التحقق من توقيعه ومجموعه الاختباري.</translation>
    </message>
    <message>
        <source>Yeni sürüm: %1</source>
        <translation>الإصدار الجديد: ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>arşiv açma</source>
        <translation>فك الأرشيف</translation>
    </message>
    <message>
        <source>mühür denetimi</source>
        <translation>التحقق من الختم</translation>
    </message>
    <message>
        <source>Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>لا يمكن لهذا الحساب الكتابة في المجلد ‪%1‬؛ الإصدار الجديد متاح في صفحة التنزيل.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>عنوان تنزيل غير صالح.</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>تعذّر الوصول إلى خادم التحديثات.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>تعذّر التحقق من معلومات الإصدار؛ لم يُحدَّث شيء.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>الملف الذي نُزّل تالف؛ لم يُحدَّث شيء.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Kivora sürümü değil.</source>
        <translation>الحزمة التي نُزّلت ليست إصدار Kivora المتوقع.</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%1).</source>
        <translation>فشلت خطوة في التثبيت (%1).</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>لا يوجد اتصال بالإنترنت أو لم يستجب الخادم.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>تعذّرت قراءة معلومات الإصدار.</translation>
    </message>
</context>
<context>
    <name>WatermarkUnit</name>
    <message>
        <source>ASLI GİBİDİR</source>
        <translation>نسخة طبق الأصل</translation>
    </message>
    <message>
        <source>Yazı</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>TASLAK</source>
        <translation>مسودة</translation>
    </message>
    <message>
        <source>GİZLİDİR</source>
        <translation>سري</translation>
    </message>
    <message>
        <source>ÖRNEKTİR</source>
        <translation>عيّنة</translation>
    </message>
    <message>
        <source>Saydamlık</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Çapraz</source>
        <translation>قُطري</translation>
    </message>
    <message>
        <source>Filigranı Ekle</source>
        <translation>إضافة العلامة المائية</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>Açmak istediğin PDF&apos;i seç (resim seçersen PDF&apos;e çevrilir)</source>
        <translation>اختر ملف PDF لفتحه (الصور التي تختارها تتحول إلى PDF)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>تعذّر فتح «‪%1‬»؛ قد يكون ملف PDF تالفًا أو غير مدعوم.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>توقيع</translation>
    </message>
    <message>
        <source>“%1” belgesindeki değişiklikler kaydedilsin mi?</source>
        <translation>هل تريد حفظ التغييرات في «‪%1‬»؟</translation>
    </message>
    <message>
        <source>Kaydetmezsen değişikliklerin kaybolur.</source>
        <translation>إذا لم تحفظ فستضيع تغييراتك.</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>لا تحفظ</translation>
    </message>
</context>
</TS>
