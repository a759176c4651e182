// The family texts: each Turkish key with its translations, in the column
// order of ZMTMetin::diller() (en, ru, de, ar, ko, ja, zh-Hans). Product names
// stay in Latin letters in every column; every "%@" of a key is kept.
#include "ZMTMetin.h"

namespace ZMTMetin {

namespace {

// One line of the table: the Turkish text and its translations, held as plain pointers to UTF-16
// literals. With nothing to construct, rows is ready before any code runs, so tablo() can be
// called even while other static objects are still being set up. The strings Qt works with are
// made later, when tablo() copies each row into its hash.
struct Row {
    // Looked up by exact text, with case, punctuation and "%@" included. A Turkish sentence
    // changed where it is passed to t() or f() must change here too; otherwise the lookup misses
    // and the Turkish text appears in each language, with no error. How a literal is split across
    // lines does not matter, because adjacent pieces are joined at compile time: the long "Bu
    // bağlantı için %@" text is broken at different places here and in ZMTEkranView and still
    // matches.
    const char16_t* key;
    // The position picks the language: t() takes the language's index in diller() and reads the
    // text at that place, so "ja" is index 5 and "Kapat" gives "閉じる". Reordering diller() alone
    // would show one language under another's code. A new language needs a longer array here and a
    // new last entry in diller(); if only diller() grows, index 7 lies past the seven texts and
    // t() returns the key.
    const char16_t* texts[7];
};

// The order of the rows has no effect, since they end up in a hash. Eight texts do not compile,
// but fewer do: the rest become null pointers, and t() falls back to Turkish for them. A forgotten
// comma does the same quietly, as it joins two texts and moves the later ones a column forward.
// The "%@" may stand elsewhere in a translation, as in "Свободно: %@", because f() fills it
// wherever it is; two of them would still be filled left to right, so a translation could not swap
// them.
const Row rows[] = {
    {u"Kivora ile Birleştir",
     {u"Merge with Kivora", u"Объединить в Kivora", u"Mit Kivora zusammenfügen", u"دمج باستخدام Kivora",
      u"Kivora로 병합", u"Kivora で結合", u"用 Kivora 合并"}},
    {u"Kivora ile Sıkıştır",
     {u"Compress with Kivora", u"Сжать в Kivora", u"Mit Kivora komprimieren", u"ضغط باستخدام Kivora", u"Kivora로 압축",
      u"Kivora で圧縮", u"用 Kivora 压缩"}},
    {u"Kivora ile OCR (aranabilir yap)",
     {u"OCR with Kivora (make searchable)", u"OCR в Kivora (сделать доступным для поиска)",
      u"OCR mit Kivora (durchsuchbar machen)", u"التعرف الضوئي باستخدام Kivora (قابل للبحث)",
      u"Kivora로 OCR (검색 가능하게)", u"Kivora で OCR(検索可能に)", u"用 Kivora OCR(可搜索)"}},
    {u"Kivora'da PDF Yap",
     {u"Make PDF in Kivora", u"Создать PDF в Kivora", u"PDF in Kivora erstellen", u"إنشاء PDF في Kivora",
      u"Kivora에서 PDF 만들기", u"Kivora で PDF を作成", u"在 Kivora 中生成 PDF"}},
    {u"Hoxen'da Aç",
     {u"Open in Hoxen", u"Открыть в Hoxen", u"In Hoxen öffnen", u"فتح في Hoxen", u"Hoxen에서 열기", u"Hoxen で開く",
      u"在 Hoxen 中打开"}},
    {u"Gorran ile Düzenle",
     {u"Organize with Gorran", u"Упорядочить в Gorran", u"Mit Gorran ordnen", u"تنظيم باستخدام Gorran",
      u"Gorran으로 정리", u"Gorran で整理", u"用 Gorran 整理"}},
    {u"Gorran'da Benzerlerini Bul",
     {u"Find Similar in Gorran", u"Найти похожие в Gorran", u"Ähnliche in Gorran finden",
      u"البحث عن المتشابهات في Gorran", u"Gorran에서 비슷한 항목 찾기", u"Gorran で類似を検索",
      u"在 Gorran 中查找相似项"}},
    {u"Tessin ile Boyut Analizi",
     {u"Analyze Size with Tessin", u"Анализ размера в Tessin", u"Größe mit Tessin analysieren",
      u"تحليل الحجم باستخدام Tessin", u"Tessin으로 크기 분석", u"Tessin でサイズを分析", u"用 Tessin 分析大小"}},
    {u"Ostrel'da Göster",
     {u"Show in Ostrel", u"Показать в Ostrel", u"In Ostrel zeigen", u"إظهار في Ostrel", u"Ostrel에서 보기",
      u"Ostrel で表示", u"在 Ostrel 中显示"}},
    {u"Kapat", {u"Close", u"Закрыть", u"Schließen", u"إغلاق", u"닫기", u"閉じる", u"关闭"}},
    {u"%@ kurulu değil",
     {u"%@ isn't installed", u"%@ не установлено", u"%@ ist nicht installiert", u"%@ غير مثبّت",
      u"%@이(가) 설치되지 않음", u"%@ はインストールされていません", u"未安装 %@"}},
    {u"Ücretsizdir; kurduktan sonra bu bağlantı kendiliğinden çalışır.",
     {u"It's free; once installed, this link works automatically.",
      u"Это бесплатно; после установки эта ссылка заработает сама.",
      u"Kostenlos; nach der Installation funktioniert dieser Link von selbst.",
      u"مجاني؛ بعد التثبيت يعمل هذا الرابط تلقائيًا.", u"무료입니다. 설치하면 이 링크가 자동으로 작동합니다.",
      u"無料です。インストールすると、このリンクは自動的に機能します。", u"免费；安装后此链接将自动生效。"}},
    {u"%@ sayfasından indir",
     {u"Download from the %@ page", u"Скачать со страницы %@", u"Von der %@-Seite laden", u"التنزيل من صفحة %@",
      u"%@ 페이지에서 다운로드", u"%@ のページからダウンロード", u"从 %@ 页面下载"}},
    {u"Rablo ile Kaydı Başlat",
     {u"Start Recording with Rablo", u"Начать запись в Rablo", u"Aufnahme mit Rablo starten",
      u"بدء التسجيل باستخدام Rablo", u"Rablo로 녹화 시작", u"Rablo で録画を開始", u"用 Rablo 开始录制"}},
    {u"Rablo Kaydını Durdur",
     {u"Stop Rablo Recording", u"Остановить запись Rablo", u"Rablo-Aufnahme stoppen", u"إيقاف تسجيل Rablo",
      u"Rablo 녹화 중지", u"Rablo の録画を停止", u"停止 Rablo 录制"}},
    {u"Morvik ile Küçült (WhatsApp)",
     {u"Shrink with Morvik (WhatsApp)", u"Уменьшить в Morvik (WhatsApp)", u"Mit Morvik verkleinern (WhatsApp)",
      u"تصغير باستخدام Morvik (WhatsApp)", u"Morvik으로 줄이기 (WhatsApp)", u"Morvik で縮小(WhatsApp)",
      u"用 Morvik 缩小(WhatsApp)"}},
    {u"Morvik ile Sıkıştır",
     {u"Compress with Morvik", u"Сжать в Morvik", u"Mit Morvik komprimieren", u"ضغط باستخدام Morvik",
      u"Morvik으로 압축", u"Morvik で圧縮", u"用 Morvik 压缩"}},
    {u"Morvik ile Dönüştür",
     {u"Convert with Morvik", u"Конвертировать в Morvik", u"Mit Morvik konvertieren", u"تحويل باستخدام Morvik",
      u"Morvik으로 변환", u"Morvik で変換", u"用 Morvik 转换"}},
    {u"Morvik: videoyu dönüştürür ve WhatsApp'a sığacak kadar küçültür.",
     {u"Morvik: converts videos and shrinks them to fit WhatsApp.",
      u"Morvik: конвертирует видео и уменьшает его до размера для WhatsApp.",
      u"Morvik: konvertiert Videos und verkleinert sie passend für WhatsApp.",
      u"Morvik: يحوّل الفيديو ويصغّره ليناسب WhatsApp.", u"Morvik: 동영상을 변환하고 WhatsApp에 맞게 줄입니다.",
      u"Morvik: 動画を変換し、WhatsApp に収まるサイズに縮小します。",
      u"Morvik: 转换视频并将其缩小到适合 WhatsApp 的大小。"}},
    {u"Dunsel: başka bir bilgisayara uzaktan bağlan ve yönet.",
     {u"Dunsel: connect to and control another computer remotely.",
      u"Dunsel: удалённое подключение к другому компьютеру и управление им.",
      u"Dunsel: aus der Ferne mit einem anderen Computer verbinden und ihn steuern.",
      u"Dunsel: اتصل بحاسوب آخر عن بُعد وتحكّم فيه.", u"Dunsel: 다른 컴퓨터에 원격으로 연결하고 제어합니다.",
      u"Dunsel: 別のコンピュータにリモート接続して操作します。", u"Dunsel: 远程连接并控制另一台电脑。"}},
    {u"Birlikte Çalış",
     {u"Works With", u"Работает вместе", u"Zusammenarbeit", u"يعمل مع", u"함께 작동", u"連携", u"协同工作"}},
    {u"Disk dolmak üzere",
     {u"Disk almost full", u"Диск почти заполнен", u"Festplatte fast voll", u"القرص على وشك الامتلاء",
      u"디스크가 거의 가득 참", u"ディスクがほぼいっぱいです", u"磁盘快满了"}},
    {u"%@ boş", {u"%@ free", u"Свободно: %@", u"%@ frei", u"%@ متاحة", u"%@ 남음", u"空き %@", u"可用 %@"}},
    {u"Tessin ile Temizle",
     {u"Clean Up with Tessin", u"Очистить в Tessin", u"Mit Tessin aufräumen", u"تنظيف باستخدام Tessin",
      u"Tessin으로 정리", u"Tessin でクリーンアップ", u"用 Tessin 清理"}},
    {u"Tessin disk uyarısı",
     {u"Tessin disk alert", u"Предупреждение Tessin о диске", u"Tessin-Festplattenwarnung", u"تنبيه القرص من Tessin",
      u"Tessin 디스크 경고", u"Tessin ディスク警告", u"Tessin 磁盘警告"}},
    {u"%@ güncellenmeli",
     {u"%@ needs an update", u"Нужно обновить %@", u"%@ muss aktualisiert werden", u"يجب تحديث %@", u"%@ 업데이트 필요",
      u"%@ のアップデートが必要です", u"%@ 需要更新"}},
    {u"Bu bağlantı için %@ uygulamasının yeni sürümü gerekir. Güncelleme ücretsizdir; uygulamayı açınca kendisi "
     u"önerir.",
     {u"This link works with the latest %@. The update is free; the app offers it when you open it.",
      u"Для этой ссылки нужна новая версия %@. Обновление бесплатно; приложение предложит его при открытии.",
      u"Dieser Link braucht die neueste Version von %@. Das Update ist kostenlos; die App bietet es beim Öffnen an.",
      u"يتطلب هذا الرابط أحدث إصدار من %@. التحديث مجاني؛ يعرضه التطبيق عند فتحه.",
      u"이 링크를 사용하려면 최신 %@이(가) 필요합니다. 업데이트는 무료이며, 앱을 열면 안내합니다.",
      u"このリンクには最新の %@ が必要です。アップデートは無料で、アプリを開くと案内されます。",
      u"此链接需要最新版本的 %@。更新免费；打开应用时它会自动提示。"}},
    {u"%@ uygulamasını aç ve güncelle",
     {u"Open %@ and update", u"Открыть %@ и обновить", u"%@ öffnen und aktualisieren", u"افتح %@ وحدّثه",
      u"%@ 열고 업데이트", u"%@ を開いてアップデート", u"打开 %@ 并更新"}},
    {u"Ostrel: iki panelli, hızlı dosya yöneticisi.",
     {u"Ostrel: a fast, dual-pane file manager.", u"Ostrel: быстрый двухпанельный файловый менеджер.",
      u"Ostrel: ein schneller Dateimanager mit zwei Bereichen.", u"Ostrel: مدير ملفات سريع بلوحين.",
      u"Ostrel: 빠른 듀얼 패널 파일 관리자.", u"Ostrel: 高速な 2 ペインのファイルマネージャ。",
      u"Ostrel: 快速的双栏文件管理器。"}},
    {u"Fenwip: menü çubuğunda pano geçmişi, ekran görüntüsü ve dosya rafı.",
     {u"Fenwip: clipboard history, screenshots and a file shelf in the menu bar.",
      u"Fenwip: история буфера обмена, снимки экрана и полка для файлов в строке меню.",
      u"Fenwip: Zwischenablage-Verlauf, Bildschirmfotos und eine Dateiablage in der Menüleiste.",
      u"Fenwip: سجل الحافظة ولقطات الشاشة ورف للملفات في شريط القائمة.",
      u"Fenwip: 메뉴 막대의 클립보드 기록, 스크린샷, 파일 보관대.",
      u"Fenwip: メニューバーでクリップボード履歴、スクリーンショット、ファイルシェルフ。",
      u"Fenwip: 菜单栏中的剪贴板历史、截图和文件架。"}},
    {u"Hoxen: resim ve videolar için hızlı görüntüleyici.",
     {u"Hoxen: a fast viewer for images and videos.", u"Hoxen: быстрый просмотрщик изображений и видео.",
      u"Hoxen: ein schneller Betrachter für Bilder und Videos.", u"Hoxen: عارض سريع للصور ومقاطع الفيديو.",
      u"Hoxen: 이미지와 동영상을 위한 빠른 뷰어.", u"Hoxen: 画像と動画のための高速ビューア。",
      u"Hoxen: 快速的图片和视频查看器。"}},
    {u"Wimbel: MacBook çentiğini canlı bir panele çevirir.",
     {u"Wimbel: turns the MacBook notch into a live panel.", u"Wimbel: превращает вырез MacBook в живую панель.",
      u"Wimbel: macht die Notch des MacBook zu einem Live-Panel.", u"Wimbel: يحوّل نتوء MacBook إلى لوحة حيّة.",
      u"Wimbel: MacBook 노치를 라이브 패널로 바꿉니다.", u"Wimbel: MacBook のノッチをライブパネルに変えます。",
      u"Wimbel: 将 MacBook 刘海变成实时面板。"}},
    {u"Kivora: PDF birleştir, sıkıştır, OCR, imza.",
     {u"Kivora: merge, compress, OCR and sign PDFs.", u"Kivora: объединение, сжатие, OCR и подпись PDF.",
      u"Kivora: PDFs zusammenfügen, komprimieren, OCR und signieren.",
      u"Kivora: دمج ملفات PDF وضغطها والتعرف الضوئي عليها وتوقيعها.", u"Kivora: PDF 병합, 압축, OCR, 서명.",
      u"Kivora: PDF の結合、圧縮、OCR、署名。", u"Kivora: PDF 合并、压缩、OCR 与签名。"}},
    {u"Gorran: fotoğraf arşivini tarihe göre düzenler, kopyaları ve benzerleri bulur.",
     {u"Gorran: organizes your photo archive by date and finds duplicates and look-alikes.",
      u"Gorran: упорядочивает фотоархив по дате и находит дубликаты и похожие снимки.",
      u"Gorran: ordnet dein Fotoarchiv nach Datum und findet Duplikate und ähnliche Bilder.",
      u"Gorran: ينظّم أرشيف الصور حسب التاريخ ويجد النسخ المكررة والمتشابهة.",
      u"Gorran: 사진 보관함을 날짜별로 정리하고 중복 사진과 비슷한 사진을 찾습니다.",
      u"Gorran: 写真アーカイブを日付順に整理し、重複や似た写真を見つけます。",
      u"Gorran: 按日期整理照片库，并查找重复和相似的照片。"}},
    {u"Tessin: diskte yer kaplayanları gösterir, güvenle temizler.",
     {u"Tessin: shows what fills your disk and cleans it up safely.",
      u"Tessin: показывает, что занимает место на диске, и безопасно очищает его.",
      u"Tessin: zeigt, was die Festplatte füllt, und räumt sicher auf.",
      u"Tessin: يعرض ما يشغل مساحة القرص وينظّفه بأمان.",
      u"Tessin: 디스크 공간을 차지하는 항목을 보여 주고 안전하게 정리합니다.",
      u"Tessin: ディスクを占めているものを表示し、安全にクリーンアップします。",
      u"Tessin: 显示占用磁盘空间的内容，并安全地清理。"}},
    {u"Rablo: ekran kaydı ve video kırpma.",
     {u"Rablo: screen recording and video trimming.", u"Rablo: запись экрана и обрезка видео.",
      u"Rablo: Bildschirmaufnahme und Videoschnitt.", u"Rablo: تسجيل الشاشة وقص الفيديو.",
      u"Rablo: 화면 녹화 및 동영상 자르기.", u"Rablo: 画面収録と動画のトリミング。", u"Rablo: 屏幕录制和视频剪辑。"}},
};

} // namespace

// Turns the static rows into the hash that t() searches, one entry per key. The table is const and
// does not change once built, so references and iterators into it stay valid between calls; t()
// relies on this when it calls tablo() once for constFind() and again for constEnd(). For Turkish,
// t() returns the key before it gets here.
const QHash<QString, QStringList>& tablo()
{
    // Built on first use; a function-local static is initialised once, also
    // when several threads arrive together.
    static const QHash<QString, QStringList> table = [] {
        // This t is the hash and hides ZMTMetin::t() within the lambda. Nothing in here may look
        // up a translation: t() and f() can lead back to tablo(), and entering a function-local
        // static again while it is being initialised is undefined behaviour.
        QHash<QString, QStringList> t;
        // Makes room for the rows up front, so the hash need not grow while it is filled. The
        // count comes from the array and follows when rows are added.
        t.reserve(int(std::size(rows)));
        for (const Row& r : rows) {
            QStringList texts;
            // The loop covers the whole array and not just the texts given, so each list has
            // exactly seven entries. fromUtf16() copies up to the closing zero and returns an
            // empty string for a null pointer, which keeps later columns in place: with nullptr
            // for Korean, Japanese would still be index 5.
            for (const char16_t* s : r.texts)
                texts.append(QString::fromUtf16(s));
            // Inserting a key that is already there replaces its value, so of two rows with the
            // same Turkish text the lower one wins without a warning. A text that needs two
            // different translations therefore needs two different keys.
            t.insert(QString::fromUtf16(r.key), texts);
        }
        return t;
    }();
    // Returned by reference, so a lookup does not copy the table; the first call pays for building
    // it.
    return table;
}

} // namespace ZMTMetin
