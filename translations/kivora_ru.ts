<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="tr">
<context>
    <name>AnnotationChip</name>
    <message>
        <source>İmza</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Karartma alanı</source>
        <translation>Область затирания</translation>
    </message>
    <message>
        <source>Eklenti</source>
        <translation>Аннотация</translation>
    </message>
    <message>
        <source>Küçült</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Büyüt</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Kivora açılamadı: “%1” klasörü bu kullanıcının değil.</source>
        <translation>Не удалось запустить Kivora: папка «%1» не принадлежит этому пользователю.</translation>
    </message>
    <message>
        <source>Klasörü silip yeniden dene ya da oturumun XDG_RUNTIME_DIR klasörünü ayarla.</source>
        <translation>Удалите папку и попробуйте снова или задайте папку XDG_RUNTIME_DIR для сеанса.</translation>
    </message>
</context>
<context>
    <name>BatchUnit</name>
    <message>
        <source>Sıkıştır</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>Metni tanı (OCR)</source>
        <translation>Распознать текст (OCR)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Seviye</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Başlat</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>CompressUnit</name>
    <message>
        <source>Gri tonlamaya çevir (daha küçük)</source>
        <translation>Преобразовать в оттенки серого (меньше)</translation>
    </message>
    <message>
        <source>Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen korunur. Çıktı “-kucuk” ekiyle yanına yazılır.</source>
        <translation>Текст и рисунки остаются векторными, уменьшаются только изображения. Если результат получится больше, сохраняется исходный файл. Результат записывается рядом с суффиксом «-сжатый».</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>Сжать</translation>
    </message>
</context>
<context>
    <name>DocModel</name>
    <message>
        <source>Adsız</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Metin tanınıyor…</source>
        <translation>Распознавание текста…</translation>
    </message>
    <message>
        <source>Bütün sayfalarda zaten metin var.</source>
        <translation>На всех страницах уже есть текст.</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.</source>
        <translation>
            <numerusform>Текстовый слой добавлен на %1 страницу. Теперь по ней можно искать и копировать текст.</numerusform>
            <numerusform>Текстовый слой добавлен на %1 страницы. Теперь по ним можно искать и копировать текст.</numerusform>
            <numerusform>Текстовый слой добавлен на %1 страниц. Теперь по ним можно искать и копировать текст.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filigran eklendi</source>
        <translation>Водяной знак добавлен</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Paylaşmadan önce kaydet.</source>
        <translation>Сохраните документ перед отправкой.</translation>
    </message>
    <message>
        <source>Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir.</source>
        <translation>Выберите PDF или изображения для вставки; они будут добавлены после выбранной страницы.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.</source>
        <translation>Затирание применяется только при сохранении документа; здесь отмеченные области видны.</translation>
    </message>
    <message>
        <source>Karartmalar kalıcı olarak uygulansın mı?</source>
        <translation>Применить затирание окончательно?</translation>
    </message>
    <message numerus="yes">
        <source>İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.</source>
        <translation>
            <numerusform>Текст и изображения под %1 отмеченной областью будут удалены, а страницы станут изображениями. Это нельзя отменить. При желании сначала сделайте копию через «Сохранить как».</numerusform>
            <numerusform>Текст и изображения под %1 отмеченными областями будут удалены, а страницы станут изображениями. Это нельзя отменить. При желании сначала сделайте копию через «Сохранить как».</numerusform>
            <numerusform>Текст и изображения под %1 отмеченными областями будут удалены, а страницы станут изображениями. Это нельзя отменить. При желании сначала сделайте копию через «Сохранить как».</numerusform>
        </translation>
    </message>
    <message>
        <source>Karart ve Kaydet</source>
        <translation>Затереть и сохранить</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Karartma uygulanamadı; belge kaydedilmedi.</source>
        <translation>Не удалось применить затирание; документ не сохранён.</translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Karartmalar uygulanıyor…</source>
        <translation>Применение затирания…</translation>
    </message>
</context>
<context>
    <name>DocSession</name>
    <message>
        <source>Taşı</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>İşlem yapılamadı; belge olduğu gibi kaldı.</source>
        <translation>Не удалось выполнить операцию; документ не изменён.</translation>
    </message>
    <message>
        <source>Döndür</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Belgede en az bir sayfa kalmalı.</source>
        <translation>В документе должна остаться хотя бы одна страница.</translation>
    </message>
    <message>
        <source>Sayfa Sil</source>
        <translation>Удаление страницы</translation>
    </message>
    <message>
        <source>Sayfa Taşı</source>
        <translation>Перемещение страницы</translation>
    </message>
    <message>
        <source>Sayfa Ekle</source>
        <translation>Вставка страниц</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa eklendi</source>
        <translation>
            <numerusform>Вставлена %1 страница</numerusform>
            <numerusform>Вставлено %1 страницы</numerusform>
            <numerusform>Вставлено %1 страниц</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>PDF&apos;i buraya bırak ya da açmak için tıkla</source>
        <translation>Перетащите PDF сюда или нажмите, чтобы открыть</translation>
    </message>
    <message>
        <source>Resim bırakırsan PDF&apos;e çevrilir. Her şey bu bilgisayarda kalır; internet gerekmez.</source>
        <translation>Изображения превратятся в PDF. Всё остаётся на этом компьютере; интернет не нужен.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>“%1” bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>«%1» не найдено. Для отсканированного документа сначала выполните OCR.</translation>
    </message>
    <message>
        <source>Bul</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Belgede aranacak metin</source>
        <translation>Текст для поиска в документе</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Dosya Yöneticisi Eylemleri</source>
        <translation>Действия файлового менеджера</translation>
    </message>
    <message>
        <source>PDF&apos;e sağ tıkla: Kivora ile Birleştir, Sıkıştır, Metni Tanı</source>
        <translation>Щелчок правой кнопкой по PDF: объединить, сжать, распознать текст с Kivora</translation>
    </message>
    <message>
        <source>KDE, GNOME Dosyalar (Betikler) ve Nemo&apos;nun sağ tık menüsünde görünür. Bunlar ~/.local/share içindeki küçük dosyalardır; kapatınca silinir.</source>
        <translation>Они появляются в контекстном меню KDE, GNOME Files (Сценарии) и Nemo. Это небольшие файлы в ~/.local/share; при отключении они удаляются.</translation>
    </message>
    <message>
        <source>PDF&apos;ler için varsayılan uygulama</source>
        <translation>Приложение по умолчанию для PDF</translation>
    </message>
    <message>
        <source>%1, PDF&apos;lerde “Birlikte Aç” menüsünde her zaman görünür. Varsayılan uygulama yalnızca sen bu düğmeye basarsan değişir.</source>
        <translation>%1 всегда есть в меню «Открыть с помощью» для PDF. Приложение по умолчанию меняется, только если нажать эту кнопку.</translation>
    </message>
    <message>
        <source>Yönet…</source>
        <translation>Управление…</translation>
    </message>
    <message>
        <source>İmzalar</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Gizlilik</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Belgelerin hiçbir sunucuya gönderilmez. OCR, sıkıştırma ve şifreleme tamamen bu bilgisayarda yapılır; tek ağ isteği güncelleme denetimidir.</source>
        <translation>Ваши документы никуда не отправляются. OCR, сжатие и шифрование выполняются полностью на этом компьютере; единственный сетевой запрос — проверка обновлений.</translation>
    </message>
    <message>
        <source>Şu an: %1</source>
        <translation>Сейчас: %1</translation>
    </message>
    <message>
        <source>PDF görüntüleyiciye geri ver</source>
        <translation>Вернуть просмотрщику PDF</translation>
    </message>
    <message>
        <source>%1 uygulamasına geri ver</source>
        <translation>Вернуть %1</translation>
    </message>
    <message>
        <source>%1 olsun</source>
        <translation>Сделать %1 приложением по умолчанию</translation>
    </message>
    <message numerus="yes">
        <source>%1 kayıtlı imza · yalnızca bu bilgisayarda</source>
        <translation>
            <numerusform>%1 сохранённая подпись · только на этом компьютере</numerusform>
            <numerusform>%1 сохранённые подписи · только на этом компьютере</numerusform>
            <numerusform>%1 сохранённых подписей · только на этом компьютере</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintChip</name>
    <message>
        <source>Bitti</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Araçlar</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Son açılanlar</source>
        <translation>Недавние</translation>
    </message>
</context>
<context>
    <name>ImagesToPdfUnit</name>
    <message>
        <source>Resimleri buraya sürükle</source>
        <translation>Перетащите изображения сюда</translation>
    </message>
    <message>
        <source>A4 sayfaya yerleştir (yatay resimler yatay sayfa)</source>
        <translation>Разместить на страницах A4 (горизонтальные изображения — на горизонтальных страницах)</translation>
    </message>
    <message>
        <source>Kapalıysa her sayfa resmin kendi boyutunda olur.</source>
        <translation>Если выключено, каждая страница получает размер своего изображения.</translation>
    </message>
    <message>
        <source>PDF Yap</source>
        <translation>Создать PDF</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Beklenmeyen bir hata oluştu.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>JobRowLine</name>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Dosya yöneticisinde göster</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>Не удалось открыть файловый менеджер. Файл: %1</translation>
    </message>
</context>
<context>
    <name>JobsWindowView</name>
    <message>
        <source>Durdur</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Sistem dili</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Yeni dil, Kivora yeniden açılınca geçerli olur.</source>
        <translation>Новый язык начнёт действовать после перезапуска Kivora.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>Позже</translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>Ayarlar…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Kivora&apos;dan Çık</source>
        <translation>Выйти из Kivora</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Başlangıç Penceresi</source>
        <translation>Начальное окно</translation>
    </message>
    <message>
        <source>Aç…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Son Açılanlar</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Farklı Kaydet…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Paylaş…</source>
        <translation>Поделиться…</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Düzen</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Bul…</source>
        <translation>Найти…</translation>
    </message>
    <message>
        <source>Sonrakini Bul</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Öncekini Bul</source>
        <translation>Найти ранее</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Sayfa Kenar Çubuğu</source>
        <translation>Боковая панель страниц</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Sayfaya Sığdır</source>
        <translation>По размеру страницы</translation>
    </message>
    <message>
        <source>Gerçek Boyut</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>Tek Sayfa</source>
        <translation>Одна страница</translation>
    </message>
    <message>
        <source>İki Sayfa</source>
        <translation>Две страницы</translation>
    </message>
    <message>
        <source>Sayfa</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Sayfayı Sil</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>Вставить страницы из другого PDF…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>Сохранить выбранные страницы в отдельный PDF…</translation>
    </message>
    <message>
        <source>Önceki Sayfa</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Sonraki Sayfa</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>Управление подписями…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>Распознать текст (OCR)</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>Найти и затереть личные данные…</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>%1 Web Sayfası</source>
        <translation>Сайт %1</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>Не удалось открыть файловый менеджер. Файл: %1</translation>
    </message>
</context>
<context>
    <name>MergeUnit</name>
    <message>
        <source>Birleştir</source>
        <translation>Объединить</translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>-birlesik</source>
        <translation>-объединённый</translation>
    </message>
    <message>
        <source>-kucuk</source>
        <translation>-сжатый</translation>
    </message>
    <message>
        <source>-ocr</source>
        <translation>-ocr</translation>
    </message>
    <message>
        <source>-sifreli</source>
        <translation>-защищённый</translation>
    </message>
    <message>
        <source>-sifresiz</source>
        <translation>-без-пароля</translation>
    </message>
    <message>
        <source>-filigranli</source>
        <translation>-водяной-знак</translation>
    </message>
    <message>
        <source>%1 parçaları</source>
        <translation>%1 — части</translation>
    </message>
    <message>
        <source>%1 resimleri</source>
        <translation>%1 — изображения</translation>
    </message>
    <message>
        <source>Belge</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Изображения</translation>
    </message>
</context>
<context>
    <name>OcrUnit</name>
    <message>
        <source>Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı eklenir. Çıktı “-ocr” ekiyle yanına yazılır.</source>
        <translation>Распознаётся турецкий и английский текст. Вид страницы не меняется; поверх добавляется невидимый текстовый слой. Результат записывается рядом с суффиксом «-ocr».</translation>
    </message>
    <message>
        <source>Metni Tanı</source>
        <translation>Распознать текст</translation>
    </message>
</context>
<context>
    <name>PDFOps</name>
    <message>
        <source>Yüksek kalite</source>
        <translation>Высокое качество</translation>
    </message>
    <message>
        <source>220 dpi · baskıya uygun</source>
        <translation>220 dpi · для печати</translation>
    </message>
    <message>
        <source>Dengeli</source>
        <translation>Сбалансированно</translation>
    </message>
    <message>
        <source>150 dpi · e-posta ve e-Devlet yüklemesi için</source>
        <translation>150 dpi · для почты и госпорталов</translation>
    </message>
    <message>
        <source>Küçük</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>120 dpi · ekranda okumak için</source>
        <translation>120 dpi · для чтения с экрана</translation>
    </message>
    <message>
        <source>En küçük</source>
        <translation>Минимальный</translation>
    </message>
    <message>
        <source>96 dpi · boyut sınırı çok darsa</source>
        <translation>96 dpi · если ограничение размера очень жёсткое</translation>
    </message>
    <message>
        <source>T.C. kimlik numaraları</source>
        <translation>Турецкие номера удостоверений</translation>
    </message>
    <message>
        <source>IBAN&apos;lar</source>
        <translation>Номера IBAN</translation>
    </message>
    <message>
        <source>Telefon numaraları</source>
        <translation>Номера телефонов</translation>
    </message>
    <message>
        <source>E-posta adresleri</source>
        <translation>Адреса электронной почты</translation>
    </message>
    <message>
        <source>Metin tanınamadı.</source>
        <translation>Не удалось распознать текст.</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>Не удалось открыть «%1»: возможно, PDF повреждён или не поддерживается.</translation>
    </message>
    <message>
        <source>“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.</source>
        <translation>«%1» защищён паролем. Сначала снимите пароль или откройте документ и введите пароль.</translation>
    </message>
    <message>
        <source>“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.</source>
        <translation>Не удалось сохранить «%1». Убедитесь, что у вас есть право записи в папку.</translation>
    </message>
    <message>
        <source>Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10</source>
        <translation>Не удалось разобрать диапазон страниц: «%1». Пример: 1-3, 5, 8-10</translation>
    </message>
    <message>
        <source>İşlenecek sayfa yok.</source>
        <translation>Нет страниц для обработки.</translation>
    </message>
    <message>
        <source>Parola yanlış.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Bu belgede parola yok.</source>
        <translation>У этого документа нет пароля.</translation>
    </message>
</context>
<context>
    <name>PageCanvas</name>
    <message>
        <source>Bu bağlantı açılsın mı?</source>
        <translation>Открыть эту ссылку?</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Not ekle</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur.</source>
        <translation>Заметка отображается на странице маленьким значком; наведите на него указатель, чтобы прочитать.</translation>
    </message>
    <message>
        <source>Metin ekle</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Sayfaya yazılacak metin.</source>
        <translation>Текст, который появится на странице.</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>PageSidebar</name>
    <message>
        <source>Sola döndür</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Sağa döndür</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten sayfa ekle</source>
        <translation>Вставить страницы из другого PDF</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Sonrasına PDF Ekle…</source>
        <translation>Вставить PDF после…</translation>
    </message>
    <message>
        <source>Ayrı PDF Olarak Kaydet…</source>
        <translation>Сохранить в отдельный PDF…</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Belgeyi açmak için parolasını gir.</source>
        <translation>Введите пароль, чтобы открыть документ.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Parola yanlış. Yeniden dene.</source>
        <translation>Неверный пароль. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>“%1” parolalı</source>
        <translation>«%1» защищён паролем</translation>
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
        <translation>Формат</translation>
    </message>
    <message>
        <source>72 dpi · ekran</source>
        <translation>72 dpi · экран</translation>
    </message>
    <message>
        <source>150 dpi · genel</source>
        <translation>150 dpi · обычное</translation>
    </message>
    <message>
        <source>300 dpi · baskı</source>
        <translation>300 dpi · печать</translation>
    </message>
    <message>
        <source>Çözünürlük</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>Экспорт</translation>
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
        <translation>Открыть с помощью</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>E-posta ile Gönder</source>
        <translation>Отправить по почте</translation>
    </message>
    <message>
        <source>Yolu Kopyala</source>
        <translation>Копировать путь</translation>
    </message>
</context>
<context>
    <name>ProtectUnit</name>
    <message>
        <source>Açılış parolası</source>
        <translation>Пароль на открытие</translation>
    </message>
    <message>
        <source>Parola (yeniden)</source>
        <translation>Пароль (ещё раз)</translation>
    </message>
    <message>
        <source>Parolalar aynı değil.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Sahip parolası (isteğe bağlı; izinleri değiştirmek için)</source>
        <translation>Пароль владельца (необязательно; для изменения прав)</translation>
    </message>
    <message>
        <source>Yazdırmaya izin ver</source>
        <translation>Разрешить печать</translation>
    </message>
    <message>
        <source>Metin kopyalamaya izin ver</source>
        <translation>Разрешить копирование текста</translation>
    </message>
    <message>
        <source>AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz.</source>
        <translation>Шифрование AES. Если забыть пароль, документ нельзя будет открыть; Kivora нигде не хранит пароль.</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>Установить пароль</translation>
    </message>
    <message numerus="yes">
        <source>Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).</source>
        <translation>
            <numerusform>Пароль слишком длинный: не более %1 байта (кириллические буквы считаются за два байта).</numerusform>
            <numerusform>Пароль слишком длинный: не более %1 байтов (кириллические буквы считаются за два байта).</numerusform>
            <numerusform>Пароль слишком длинный: не более %1 байтов (кириллические буквы считаются за два байта).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>Kivora ile Birleştir</source>
        <translation>Объединить с Kivora</translation>
    </message>
    <message>
        <source>Kivora ile Sıkıştır</source>
        <translation>Сжать с Kivora</translation>
    </message>
    <message>
        <source>Kivora ile Metni Tanı (OCR)</source>
        <translation>Распознать текст (OCR) с Kivora</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa</source>
        <translation>Файлов: %1, страниц: %2</translation>
    </message>
    <message>
        <source>Metin tanınıyor</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>Sıkıştırılıyor</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Birleştiriliyor</source>
        <translation>Объединение</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Listeyi Temizle</source>
        <translation>Очистить список</translation>
    </message>
</context>
<context>
    <name>RedactFindUnit</name>
    <message>
        <source>Ayrıca şu metni bul (ad, adres…)</source>
        <translation>Также найти этот текст (имя, адрес…)</translation>
    </message>
    <message>
        <source>Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir.</source>
        <translation>Найденное отмечается красной пунктирной линией; выберите лишнее и уберите клавишей ⌫ или нарисуйте области сами. При сохранении эти страницы станут изображениями, а данные под отметками будут удалены навсегда.</translation>
    </message>
    <message numerus="yes">
        <source>%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.</source>
        <translation>
            <numerusform>Отмечено %1 место. Проверьте на странице, затем сохраните.</numerusform>
            <numerusform>Отмечено %1 места. Проверьте на странице, затем сохраните.</numerusform>
            <numerusform>Отмечено %1 мест. Проверьте на странице, затем сохраните.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>Ничего не найдено. Для отсканированного документа сначала выполните OCR.</translation>
    </message>
    <message>
        <source>Bul ve İşaretle</source>
        <translation>Найти и отметить</translation>
    </message>
</context>
<context>
    <name>RedactionChip</name>
    <message numerus="yes">
        <source>%1 alan karartılacak; kaydedince kalıcı olur.</source>
        <translation>
            <numerusform>Будет затёрта %1 область; при сохранении это станет необратимым.</numerusform>
            <numerusform>Будут затёрты %1 области; при сохранении это станет необратимым.</numerusform>
            <numerusform>Будет затёрто %1 областей; при сохранении это станет необратимым.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Seç</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Genel</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Обновления</translation>
    </message>
</context>
<context>
    <name>SignaturePad</name>
    <message>
        <source>Buraya imzanı at</source>
        <translation>Распишитесь здесь</translation>
    </message>
    <message>
        <source>İmzaların yalnızca bu Mac&apos;te saklanır; hiçbir yere gönderilmez.</source>
        <translation>Ваши подписи хранятся только на этом компьютере и никуда не отправляются.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Resimden Al…</source>
        <translation>Из изображения…</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Kaydet ve Kullan</source>
        <translation>Сохранить и использовать</translation>
    </message>
    <message>
        <source>Kayıtlı imzalar</source>
        <translation>Сохранённые подписи</translation>
    </message>
    <message>
        <source>İnce</source>
        <translation>Тонкая</translation>
    </message>
    <message>
        <source>Orta</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation>Толстая</translation>
    </message>
    <message>
        <source>İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu mürekkep en iyisi)</source>
        <translation>Выберите фото или скан подписи (лучше всего тёмные чернила на белой бумаге)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Bu dosya resim olarak açılamadı.</source>
        <translation>Не удалось открыть этот файл как изображение.</translation>
    </message>
    <message>
        <source>Resimde imza bulunamadı. Beyaz kâğıt üzerinde koyu mürekkeple atılmış bir imzanın fotoğrafını seç.</source>
        <translation>На изображении не найдена подпись. Выберите фото подписи тёмными чернилами на белой бумаге.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla</source>
        <translation>Щёлкните там, где должна быть подпись</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>İmza kaydedilemedi: %1</source>
        <translation>Не удалось сохранить подпись: %1</translation>
    </message>
    <message>
        <source>resim boş.</source>
        <translation>изображение пустое.</translation>
    </message>
    <message>
        <source>kullanıcı klasörü bulunamadı.</source>
        <translation>папка пользователя не найдена.</translation>
    </message>
</context>
<context>
    <name>SplitUnit</name>
    <message>
        <source>Sayfa aralıkları</source>
        <translation>Диапазоны страниц</translation>
    </message>
    <message>
        <source>Her N sayfada bir</source>
        <translation>Каждые N страниц</translation>
    </message>
    <message>
        <source>Örnek: 1-3, 5, 8-</source>
        <translation>Пример: 1-3, 5, 8-</translation>
    </message>
    <message>
        <source>Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek.</source>
        <translation>Каждая часть, отделённая запятой, станет отдельным PDF. «8-» — с восьмой страницы до конца.</translation>
    </message>
    <message>
        <source>Her %1 sayfada yeni dosya</source>
        <translation>Новый файл каждые %1 стр.</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>Разделить</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Seç</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Vurgula</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Metin</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Karart</source>
        <translation>Затереть</translation>
    </message>
    <message>
        <source>Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ⌫ ile sil.</source>
        <translation>Выделяйте текст, заполняйте формы; перетаскивайте аннотации, удаляйте клавишей ⌫.</translation>
    </message>
    <message>
        <source>Vurgulamak istediğin metni seç.</source>
        <translation>Выделите текст, который нужно подсветить.</translation>
    </message>
    <message>
        <source>Notun duracağı yere tıkla.</source>
        <translation>Щёлкните там, где должна быть заметка.</translation>
    </message>
    <message>
        <source>Yazının başlayacağı yere tıkla.</source>
        <translation>Щёлкните там, где должен начинаться текст.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla; sonra sürükleyerek taşı.</source>
        <translation>Щёлкните там, где должна быть подпись; затем перетащите её.</translation>
    </message>
    <message>
        <source>Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur.</source>
        <translation>Нарисуйте область для затирания. При сохранении это станет необратимым.</translation>
    </message>
</context>
<context>
    <name>ToolKind</name>
    <message>
        <source>Birleştir</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>Resimden PDF&apos;e</source>
        <translation>Изображения в PDF</translation>
    </message>
    <message>
        <source>PDF&apos;ten Resme</source>
        <translation>PDF в изображения</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>Распознать текст (OCR)</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>Установить пароль</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>Снять пароль</translation>
    </message>
    <message>
        <source>Filigran</source>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>Bul ve Karart</source>
        <translation>Найти и затереть</translation>
    </message>
    <message>
        <source>Toplu İşlem</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Birden çok PDF&apos;i ve resmi tek belgede topla</source>
        <translation>Собрать несколько PDF и изображений в один документ</translation>
    </message>
    <message>
        <source>Sayfa aralığına ya da her N sayfaya göre ayır</source>
        <translation>Разделить по диапазонам страниц или каждые N страниц</translation>
    </message>
    <message>
        <source>e-Devlet ve e-posta sınırlarına sığdır</source>
        <translation>Уложиться в ограничения почты и порталов</translation>
    </message>
    <message>
        <source>JPG, PNG, HEIC fotoğraflardan PDF</source>
        <translation>PDF из фотографий JPG, PNG, HEIC</translation>
    </message>
    <message>
        <source>Her sayfayı PNG ya da JPEG olarak kaydet</source>
        <translation>Сохранить каждую страницу как PNG или JPEG</translation>
    </message>
    <message>
        <source>Taranmış belgeyi aranabilir ve kopyalanabilir yap</source>
        <translation>Сделать скан доступным для поиска и копирования</translation>
    </message>
    <message>
        <source>Açılış parolası, kopyalama ve yazdırma sınırı</source>
        <translation>Пароль на открытие, запрет копирования и печати</translation>
    </message>
    <message>
        <source>Bildiğin parolayı belgeden kaldır</source>
        <translation>Снять известный вам пароль с документа</translation>
    </message>
    <message>
        <source>“ASLI GİBİDİR”, “TASLAK” gibi yazılar</source>
        <translation>Надписи вроде «КОПИЯ ВЕРНА» или «ЧЕРНОВИК»</translation>
    </message>
    <message>
        <source>T.C. kimlik, IBAN, telefon numaralarını kalıcı sil</source>
        <translation>Окончательно удалить номера удостоверений, IBAN и телефонов</translation>
    </message>
    <message>
        <source>Klasördeki bütün PDF&apos;leri sıkıştır ya da OCR&apos;la</source>
        <translation>Сжать или распознать все PDF в папке</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>İçindeki PDF&apos;ler işlenecek klasörü seç</source>
        <translation>Выберите папку, PDF из которой нужно обработать</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Alt klasörleri de dahil et</source>
        <translation>Включая вложенные папки</translation>
    </message>
    <message>
        <source>Ekle…</source>
        <translation>Добавить…</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Sıra için sürükle; ⌫ ile çıkar</source>
        <translation>Перетащите, чтобы изменить порядок; ⌫ — убрать</translation>
    </message>
    <message>
        <source>Ada göre sırala</source>
        <translation>Сортировать по имени</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa</source>
        <translation>
            <numerusform>%1 страница</numerusform>
            <numerusform>%1 страницы</numerusform>
            <numerusform>%1 страниц</numerusform>
        </translation>
    </message>
    <message>
        <source>Klasör seçilmedi</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message numerus="yes">
        <source>%1 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün dosyalara dokunulmaz.</source>
        <translation>
            <numerusform>Найден %1 PDF. Результаты записываются во вложенную папку «Kivora»; исходные файлы не изменяются.</numerusform>
            <numerusform>Найдено %1 PDF. Результаты записываются во вложенную папку «Kivora»; исходные файлы не изменяются.</numerusform>
            <numerusform>Найдено %1 PDF. Результаты записываются во вложенную папку «Kivora»; исходные файлы не изменяются.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolUnit</name>
    <message>
        <source>PDF&apos;leri buraya sürükle</source>
        <translation>Перетащите PDF сюда</translation>
    </message>
</context>
<context>
    <name>ToolWorks</name>
    <message>
        <source>Uygulama kapanırken durduruldu.</source>
        <translation>Остановлено: приложение закрывается.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bayt</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaten küçük (%1); özgün hali korundu</source>
        <translation>Уже маленький (%1); оставлен исходный файл</translation>
    </message>
    <message>
        <source>%1 → %2 (%%3 küçüldü)</source>
        <translation>%1 → %2 (меньше на %3%)</translation>
    </message>
    <message>
        <source>“%1” seçilen klasörün içinde değil.</source>
        <translation>«%1» находится не в выбранной папке.</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa · %3</source>
        <translation>Файлов: %1, страниц: %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 dosya oluşturuldu</source>
        <translation>
            <numerusform>Создан %1 файл</numerusform>
            <numerusform>Создано %1 файла</numerusform>
            <numerusform>Создано %1 файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim · %2</source>
        <translation>
            <numerusform>%1 изображение · %2</numerusform>
            <numerusform>%1 изображения · %2</numerusform>
            <numerusform>%1 изображений · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim</source>
        <translation>
            <numerusform>%1 изображение</numerusform>
            <numerusform>%1 изображения</numerusform>
            <numerusform>%1 изображений</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sayfa tanındı, %2 sayfada zaten metin vardı</source>
        <translation>Распознано страниц: %1; страниц, где уже был текст: %2</translation>
    </message>
    <message>
        <source>Parola kondu</source>
        <translation>Пароль установлен</translation>
    </message>
    <message>
        <source>Parola kaldırıldı</source>
        <translation>Пароль снят</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya eklendi</source>
        <translation>
            <numerusform>Добавлено на %1 страницу</numerusform>
            <numerusform>Добавлено на %1 страницы</numerusform>
            <numerusform>Добавлено на %1 страниц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa tanındı</source>
        <translation>
            <numerusform>Распознана %1 страница</numerusform>
            <numerusform>Распознано %1 страницы</numerusform>
            <numerusform>Распознано %1 страниц</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Araçlar</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Sayfalar</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>Вставить страницы из другого PDF…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>Сохранить выбранные страницы в отдельный PDF…</translation>
    </message>
    <message>
        <source>Böl…</source>
        <translation>Разделить…</translation>
    </message>
    <message>
        <source>Dönüştür</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Sıkıştır…</source>
        <translation>Сжать…</translation>
    </message>
    <message>
        <source>Resim Olarak Dışa Aktar…</source>
        <translation>Экспортировать как изображения…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>Распознать текст (OCR)</translation>
    </message>
    <message>
        <source>Form ve İmza…</source>
        <translation>Формы и подписи…</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>Найти и затереть личные данные…</translation>
    </message>
    <message>
        <source>Filigran Ekle…</source>
        <translation>Добавить водяной знак…</translation>
    </message>
    <message>
        <source>Parola Koy…</source>
        <translation>Установить пароль…</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>Печать…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Sarı</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Pembe</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Sayfa kenar çubuğu</source>
        <translation>Боковая панель страниц</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklik var</source>
        <translation>Есть несохранённые изменения</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Paylaş</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>Управление подписями…</translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>UnlockUnit</name>
    <message>
        <source>Belgenin parolası</source>
        <translation>Пароль документа</translation>
    </message>
    <message>
        <source>Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır.</source>
        <translation>Только для документов, пароль которых вы знаете. Копия без пароля записывается рядом с суффиксом «-без-пароля».</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>Снять пароль</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Sonra</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>İndiriliyor…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Kuruluyor; birazdan yeniden açılacak…</source>
        <translation>Установка; Kivora скоро откроется снова…</translation>
    </message>
    <message>
        <source>Yeni sürüm %1 hazır</source>
        <translation>Новая версия %1 готова</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Yeni sürüm var: %1</source>
        <translation>Доступна новая версия: %1</translation>
    </message>
    <message>
        <source>İndiriliyor… %1</source>
        <translation>Загрузка… %1</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>En güncel sürümü kullanıyorsun.</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message>
        <source>Kuruluyor…</source>
        <translation>Установка…</translation>
    </message>
    <message>
        <source>Son denetim: %1</source>
        <translation>Последняя проверка: %1</translation>
    </message>
    <message>
        <source>Henüz denetlenmedi.</source>
        <translation>Ещё не проверялось.</translation>
    </message>
    <message>
        <source>Şimdi Denetle</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>Şimdi Güncelle</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Güncellemeleri kendiliğinden denetle</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <source>Açılışta ve 6 saatte bir %1&apos;deki imzalı sürüm bilgisine bakılır. Yeni sürüm yalnızca sen “Güncelle” dediğinde indirilir; imzası ve özeti doğrulanmadan kurulmaz.</source>
        <translation>При запуске и каждые 6 часов проверяются подписанные сведения о версии на %1. Новая версия загружается, только когда вы нажмёте «Обновить», и не устанавливается, пока не проверены её подпись и контрольная сумма.</translation>
    </message>
    <message>
        <source>Yeni sürüm: %1</source>
        <translation>Новая версия: %1</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>arşiv açma</source>
        <translation>распаковка архива</translation>
    </message>
    <message>
        <source>mühür denetimi</source>
        <translation>проверка печати</translation>
    </message>
    <message>
        <source>Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>Эта учётная запись не может писать в папку %1; новая версия доступна на странице загрузки.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>Неверный адрес загрузки.</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>Не удалось связаться с сервером обновлений.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>Не удалось проверить сведения о версии; обновление не выполнено.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>Загруженный файл повреждён; обновление не выполнено.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Kivora sürümü değil.</source>
        <translation>Загруженный пакет — не та версия Kivora, что ожидалась.</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%1).</source>
        <translation>Ошибка на этапе установки (%1).</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>Нет подключения к интернету, или сервер не ответил.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>Не удалось прочитать сведения о версии.</translation>
    </message>
</context>
<context>
    <name>WatermarkUnit</name>
    <message>
        <source>ASLI GİBİDİR</source>
        <translation>КОПИЯ ВЕРНА</translation>
    </message>
    <message>
        <source>Yazı</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>TASLAK</source>
        <translation>ЧЕРНОВИК</translation>
    </message>
    <message>
        <source>GİZLİDİR</source>
        <translation>КОНФИДЕНЦИАЛЬНО</translation>
    </message>
    <message>
        <source>ÖRNEKTİR</source>
        <translation>ОБРАЗЕЦ</translation>
    </message>
    <message>
        <source>Saydamlık</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Çapraz</source>
        <translation>По диагонали</translation>
    </message>
    <message>
        <source>Filigranı Ekle</source>
        <translation>Добавить водяной знак</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>Açmak istediğin PDF&apos;i seç (resim seçersen PDF&apos;e çevrilir)</source>
        <translation>Выберите PDF для открытия (выбранные изображения станут PDF)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>Не удалось открыть «%1»: возможно, PDF повреждён или не поддерживается.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>“%1” belgesindeki değişiklikler kaydedilsin mi?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>Kaydetmezsen değişikliklerin kaybolur.</source>
        <translation>Если не сохранить, изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>Не сохранять</translation>
    </message>
</context>
</TS>
