<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="tr">
<context>
    <name>AnnotationChip</name>
    <message>
        <source>İmza</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Karartma alanı</source>
        <translation>墨消し範囲</translation>
    </message>
    <message>
        <source>Eklenti</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Küçült</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Büyüt</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Kivora açılamadı: “%1” klasörü bu kullanıcının değil.</source>
        <translation>Kivora を起動できませんでした。フォルダ「%1」はこのユーザのものではありません。</translation>
    </message>
    <message>
        <source>Klasörü silip yeniden dene ya da oturumun XDG_RUNTIME_DIR klasörünü ayarla.</source>
        <translation>フォルダを削除してもう一度試すか、セッションの XDG_RUNTIME_DIR フォルダを設定してください。</translation>
    </message>
</context>
<context>
    <name>BatchUnit</name>
    <message>
        <source>Sıkıştır</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Metni tanı (OCR)</source>
        <translation>テキスト認識(OCR)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Seviye</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Başlat</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>CompressUnit</name>
    <message>
        <source>Gri tonlamaya çevir (daha küçük)</source>
        <translation>グレースケールに変換(より小さく)</translation>
    </message>
    <message>
        <source>Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen korunur. Çıktı “-kucuk” ekiyle yanına yazılır.</source>
        <translation>テキストと図はベクターのままで、画像だけが小さくなります。結果が大きくなった場合は元のファイルをそのまま残します。出力は「-圧縮」を付けて同じ場所に書き出されます。</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>圧縮</translation>
    </message>
</context>
<context>
    <name>DocModel</name>
    <message>
        <source>Adsız</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>Metin tanınıyor…</source>
        <translation>テキストを認識中…</translation>
    </message>
    <message>
        <source>Bütün sayfalarda zaten metin var.</source>
        <translation>すべてのページにすでにテキストがあります。</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.</source>
        <translation>
            <numerusform>%1ページにテキストレイヤーを追加しました。検索とコピーができるようになりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Filigran eklendi</source>
        <translation>透かしを追加しました</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>保存しました: %1</translation>
    </message>
    <message>
        <source>Paylaşmadan önce kaydet.</source>
        <translation>共有する前に保存してください。</translation>
    </message>
    <message>
        <source>Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir.</source>
        <translation>挿入するPDFまたは画像を選んでください。選択したページの後に挿入されます。</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.</source>
        <translation>墨消しは書類を保存したときにだけ適用されます。この出力では印を付けた範囲が見えます。</translation>
    </message>
    <message>
        <source>Karartmalar kalıcı olarak uygulansın mı?</source>
        <translation>墨消しを確定しますか?</translation>
    </message>
    <message numerus="yes">
        <source>İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.</source>
        <translation>
            <numerusform>印を付けた%1か所の下のテキストと画像は削除され、そのページは画像になります。元に戻せません。必要なら先に「別名で保存」でコピーを作成してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Karart ve Kaydet</source>
        <translation>墨消しして保存</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Karartma uygulanamadı; belge kaydedilmedi.</source>
        <translation>墨消しを適用できなかったため、書類は保存されていません。</translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Karartmalar uygulanıyor…</source>
        <translation>墨消しを適用中…</translation>
    </message>
</context>
<context>
    <name>DocSession</name>
    <message>
        <source>Taşı</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>İşlem yapılamadı; belge olduğu gibi kaldı.</source>
        <translation>操作を実行できませんでした。書類はそのままです。</translation>
    </message>
    <message>
        <source>Döndür</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Belgede en az bir sayfa kalmalı.</source>
        <translation>書類には少なくとも1ページが必要です。</translation>
    </message>
    <message>
        <source>Sayfa Sil</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Sayfa Taşı</source>
        <translation>ページを移動</translation>
    </message>
    <message>
        <source>Sayfa Ekle</source>
        <translation>ページを挿入</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa eklendi</source>
        <translation>
            <numerusform>%1ページを挿入しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>PDF&apos;i buraya bırak ya da açmak için tıkla</source>
        <translation>ここにPDFをドロップするか、クリックして開きます</translation>
    </message>
    <message>
        <source>Resim bırakırsan PDF&apos;e çevrilir. Her şey bu bilgisayarda kalır; internet gerekmez.</source>
        <translation>画像をドロップするとPDFになります。すべてこのコンピュータ内で処理され、インターネットは不要です。</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>“%1” bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>「%1」は見つかりませんでした。スキャンした書類では先にOCRを実行してください。</translation>
    </message>
    <message>
        <source>Bul</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Belgede aranacak metin</source>
        <translation>書類内で検索するテキスト</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Dosya Yöneticisi Eylemleri</source>
        <translation>ファイルマネージャーのアクション</translation>
    </message>
    <message>
        <source>PDF&apos;e sağ tıkla: Kivora ile Birleştir, Sıkıştır, Metni Tanı</source>
        <translation>PDFを右クリック: Kivoraで結合、圧縮、テキスト認識</translation>
    </message>
    <message>
        <source>KDE, GNOME Dosyalar (Betikler) ve Nemo&apos;nun sağ tık menüsünde görünür. Bunlar ~/.local/share içindeki küçük dosyalardır; kapatınca silinir.</source>
        <translation>KDE、GNOME ファイル(スクリプト)、Nemo の右クリックメニューに表示されます。~/.local/share 内の小さなファイルで、オフにすると削除されます。</translation>
    </message>
    <message>
        <source>PDF&apos;ler için varsayılan uygulama</source>
        <translation>PDFの既定のアプリケーション</translation>
    </message>
    <message>
        <source>%1, PDF&apos;lerde “Birlikte Aç” menüsünde her zaman görünür. Varsayılan uygulama yalnızca sen bu düğmeye basarsan değişir.</source>
        <translation>%1 は PDF の「このアプリケーションで開く」メニューに常に表示されます。既定のアプリケーションはこのボタンを押したときだけ変わります。</translation>
    </message>
    <message>
        <source>Yönet…</source>
        <translation>管理…</translation>
    </message>
    <message>
        <source>İmzalar</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Gizlilik</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Belgelerin hiçbir sunucuya gönderilmez. OCR, sıkıştırma ve şifreleme tamamen bu bilgisayarda yapılır; tek ağ isteği güncelleme denetimidir.</source>
        <translation>書類がサーバーに送られることはありません。OCR、圧縮、暗号化はすべてこのコンピュータで行われます。ネットワーク通信はアップデートの確認だけです。</translation>
    </message>
    <message>
        <source>Şu an: %1</source>
        <translation>現在: %1</translation>
    </message>
    <message>
        <source>PDF görüntüleyiciye geri ver</source>
        <translation>PDFビューアに戻す</translation>
    </message>
    <message>
        <source>%1 uygulamasına geri ver</source>
        <translation>%1 に戻す</translation>
    </message>
    <message>
        <source>%1 olsun</source>
        <translation>%1 を既定にする</translation>
    </message>
    <message numerus="yes">
        <source>%1 kayıtlı imza · yalnızca bu bilgisayarda</source>
        <translation>
            <numerusform>保存済みの署名 %1 件 · このコンピュータのみ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintChip</name>
    <message>
        <source>Bitti</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Araçlar</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Son açılanlar</source>
        <translation>最近使った項目</translation>
    </message>
</context>
<context>
    <name>ImagesToPdfUnit</name>
    <message>
        <source>Resimleri buraya sürükle</source>
        <translation>画像をここにドラッグ</translation>
    </message>
    <message>
        <source>A4 sayfaya yerleştir (yatay resimler yatay sayfa)</source>
        <translation>A4ページに配置(横長の画像は横向きのページ)</translation>
    </message>
    <message>
        <source>Kapalıysa her sayfa resmin kendi boyutunda olur.</source>
        <translation>オフのときは、各ページが画像自体のサイズになります。</translation>
    </message>
    <message>
        <source>PDF Yap</source>
        <translation>PDFを作成</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Beklenmeyen bir hata oluştu.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>JobRowLine</name>
    <message>
        <source>Aç</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Dosya yöneticisinde göster</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>ファイルマネージャーを開けませんでした。ファイル: %1</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Sistem dili</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Yeni dil, Kivora yeniden açılınca geçerli olur.</source>
        <translation>新しい言語は Kivora の再起動後に適用されます。</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>Ayarlar…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Kivora&apos;dan Çık</source>
        <translation>Kivora を終了</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Başlangıç Penceresi</source>
        <translation>スタートウインドウ</translation>
    </message>
    <message>
        <source>Aç…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Son Açılanlar</source>
        <translation>最近使った項目を開く</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Farklı Kaydet…</source>
        <translation>別名で保存…</translation>
    </message>
    <message>
        <source>Paylaş…</source>
        <translation>共有…</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>プリント…</translation>
    </message>
    <message>
        <source>Düzen</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Bul…</source>
        <translation>検索…</translation>
    </message>
    <message>
        <source>Sonrakini Bul</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Öncekini Bul</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Sayfa Kenar Çubuğu</source>
        <translation>ページサイドバー</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Sayfaya Sığdır</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>Gerçek Boyut</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Tek Sayfa</source>
        <translation>単一ページ</translation>
    </message>
    <message>
        <source>İki Sayfa</source>
        <translation>見開きページ</translation>
    </message>
    <message>
        <source>Sayfa</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Sayfayı Sil</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>別のPDFからページを挿入…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>選択したページを別のPDFとして保存…</translation>
    </message>
    <message>
        <source>Önceki Sayfa</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Sonraki Sayfa</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>署名を管理…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>テキスト認識(OCR)</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>機密情報を検索して墨消し…</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>%1 Web Sayfası</source>
        <translation>%1 Webサイト</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>ファイルマネージャーを開けませんでした。ファイル: %1</translation>
    </message>
</context>
<context>
    <name>MergeUnit</name>
    <message>
        <source>Birleştir</source>
        <translation>結合</translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>-birlesik</source>
        <translation>-結合</translation>
    </message>
    <message>
        <source>-kucuk</source>
        <translation>-圧縮</translation>
    </message>
    <message>
        <source>-ocr</source>
        <translation>-ocr</translation>
    </message>
    <message>
        <source>-sifreli</source>
        <translation>-保護</translation>
    </message>
    <message>
        <source>-sifresiz</source>
        <translation>-解除</translation>
    </message>
    <message>
        <source>-filigranli</source>
        <translation>-透かし</translation>
    </message>
    <message>
        <source>%1 parçaları</source>
        <translation>%1 の分割</translation>
    </message>
    <message>
        <source>%1 resimleri</source>
        <translation>%1 の画像</translation>
    </message>
    <message>
        <source>Belge</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>OcrUnit</name>
    <message>
        <source>Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı eklenir. Çıktı “-ocr” ekiyle yanına yazılır.</source>
        <translation>トルコ語と英語のテキストを認識します。ページの見た目は変わらず、上に見えないテキストレイヤーが加わります。出力は「-ocr」を付けて同じ場所に書き出されます。</translation>
    </message>
    <message>
        <source>Metni Tanı</source>
        <translation>テキストを認識</translation>
    </message>
</context>
<context>
    <name>PDFOps</name>
    <message>
        <source>Yüksek kalite</source>
        <translation>高画質</translation>
    </message>
    <message>
        <source>220 dpi · baskıya uygun</source>
        <translation>220 dpi · 印刷向け</translation>
    </message>
    <message>
        <source>Dengeli</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>150 dpi · e-posta ve e-Devlet yüklemesi için</source>
        <translation>150 dpi · メールや行政ポータルへのアップロード向け</translation>
    </message>
    <message>
        <source>Küçük</source>
        <translation>小</translation>
    </message>
    <message>
        <source>120 dpi · ekranda okumak için</source>
        <translation>120 dpi · 画面で読む用</translation>
    </message>
    <message>
        <source>En küçük</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>96 dpi · boyut sınırı çok darsa</source>
        <translation>96 dpi · サイズ制限がとても厳しいとき</translation>
    </message>
    <message>
        <source>T.C. kimlik numaraları</source>
        <translation>トルコの身分証番号</translation>
    </message>
    <message>
        <source>IBAN&apos;lar</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Telefon numaraları</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>E-posta adresleri</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Metin tanınamadı.</source>
        <translation>テキストを認識できませんでした。</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>「%1」を開けませんでした。PDFが壊れているか、サポートされていない可能性があります。</translation>
    </message>
    <message>
        <source>“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.</source>
        <translation>「%1」はパスワードで保護されています。先にパスワードを解除するか、書類を開いてパスワードを入力してください。</translation>
    </message>
    <message>
        <source>“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.</source>
        <translation>「%1」を保存できませんでした。フォルダへの書き込み権限があるか確認してください。</translation>
    </message>
    <message>
        <source>Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10</source>
        <translation>ページ範囲を解釈できません: 「%1」。例: 1-3, 5, 8-10</translation>
    </message>
    <message>
        <source>İşlenecek sayfa yok.</source>
        <translation>処理するページがありません。</translation>
    </message>
    <message>
        <source>Parola yanlış.</source>
        <translation>パスワードが違います。</translation>
    </message>
    <message>
        <source>Bu belgede parola yok.</source>
        <translation>この書類にはパスワードがありません。</translation>
    </message>
</context>
<context>
    <name>PageCanvas</name>
    <message>
        <source>Bu bağlantı açılsın mı?</source>
        <translation>このリンクを開きますか?</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Not ekle</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur.</source>
        <translation>メモはページ上に小さなアイコンで表示され、ポインタを重ねると読めます。</translation>
    </message>
    <message>
        <source>Metin ekle</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Sayfaya yazılacak metin.</source>
        <translation>ページに書き込むテキスト。</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>編集</translation>
    </message>
</context>
<context>
    <name>PageSidebar</name>
    <message>
        <source>Sola döndür</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Sağa döndür</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten sayfa ekle</source>
        <translation>別のPDFからページを挿入</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Sonrasına PDF Ekle…</source>
        <translation>後ろにPDFを挿入…</translation>
    </message>
    <message>
        <source>Ayrı PDF Olarak Kaydet…</source>
        <translation>別のPDFとして保存…</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Belgeyi açmak için parolasını gir.</source>
        <translation>書類を開くにはパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Parola yanlış. Yeniden dene.</source>
        <translation>パスワードが違います。もう一度入力してください。</translation>
    </message>
    <message>
        <source>“%1” parolalı</source>
        <translation>「%1」はパスワードで保護されています</translation>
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
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>72 dpi · ekran</source>
        <translation>72 dpi · 画面</translation>
    </message>
    <message>
        <source>150 dpi · genel</source>
        <translation>150 dpi · 一般</translation>
    </message>
    <message>
        <source>300 dpi · baskı</source>
        <translation>300 dpi · 印刷</translation>
    </message>
    <message>
        <source>Çözünürlük</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>書き出す</translation>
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
        <translation>このアプリケーションで開く</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>E-posta ile Gönder</source>
        <translation>メールで送信</translation>
    </message>
    <message>
        <source>Yolu Kopyala</source>
        <translation>パスをコピー</translation>
    </message>
</context>
<context>
    <name>ProtectUnit</name>
    <message>
        <source>Açılış parolası</source>
        <translation>開くときのパスワード</translation>
    </message>
    <message>
        <source>Parola (yeniden)</source>
        <translation>パスワード(確認)</translation>
    </message>
    <message>
        <source>Parolalar aynı değil.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Sahip parolası (isteğe bağlı; izinleri değiştirmek için)</source>
        <translation>所有者パスワード(任意。権限の変更用)</translation>
    </message>
    <message>
        <source>Yazdırmaya izin ver</source>
        <translation>プリントを許可</translation>
    </message>
    <message>
        <source>Metin kopyalamaya izin ver</source>
        <translation>テキストのコピーを許可</translation>
    </message>
    <message>
        <source>AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz.</source>
        <translation>AES暗号化。パスワードを忘れると書類を開けなくなります。Kivoraはパスワードをどこにも保存しません。</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>パスワードを設定</translation>
    </message>
    <message numerus="yes">
        <source>Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).</source>
        <translation>
            <numerusform>パスワードが長すぎます。最大 %1 バイトまでです(日本語の文字は1文字3バイトと数えます)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>Kivora ile Birleştir</source>
        <translation>Kivoraで結合</translation>
    </message>
    <message>
        <source>Kivora ile Sıkıştır</source>
        <translation>Kivoraで圧縮</translation>
    </message>
    <message>
        <source>Kivora ile Metni Tanı (OCR)</source>
        <translation>Kivoraでテキスト認識(OCR)</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa</source>
        <translation>ファイル %1 件、%2 ページ</translation>
    </message>
    <message>
        <source>Metin tanınıyor</source>
        <translation>テキストを認識中</translation>
    </message>
    <message>
        <source>Sıkıştırılıyor</source>
        <translation>圧縮中</translation>
    </message>
    <message>
        <source>Birleştiriliyor</source>
        <translation>結合中</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Listeyi Temizle</source>
        <translation>リストを消去</translation>
    </message>
</context>
<context>
    <name>RedactFindUnit</name>
    <message>
        <source>Ayrıca şu metni bul (ad, adres…)</source>
        <translation>このテキストも検索(名前、住所…)</translation>
    </message>
    <message>
        <source>Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir.</source>
        <translation>見つかった箇所は赤い破線で示されます。不要なものは選択して⌫で外し、自分で範囲を描くこともできます。保存するとそのページは画像になり、下にある情報は完全に消去されます。</translation>
    </message>
    <message numerus="yes">
        <source>%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.</source>
        <translation>
            <numerusform>%1か所に印を付けました。ページで確認してから保存してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>何も見つかりませんでした。スキャンした書類では先にOCRを実行してください。</translation>
    </message>
    <message>
        <source>Bul ve İşaretle</source>
        <translation>検索して印を付ける</translation>
    </message>
</context>
<context>
    <name>RedactionChip</name>
    <message numerus="yes">
        <source>%1 alan karartılacak; kaydedince kalıcı olur.</source>
        <translation>
            <numerusform>%1か所を墨消しします。保存すると確定します。</numerusform>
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
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Genel</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>SignaturePad</name>
    <message>
        <source>Buraya imzanı at</source>
        <translation>ここに署名</translation>
    </message>
    <message>
        <source>İmzaların yalnızca bu Mac&apos;te saklanır; hiçbir yere gönderilmez.</source>
        <translation>署名はこのコンピュータにのみ保存され、どこにも送信されません。</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Resimden Al…</source>
        <translation>画像から…</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Kaydet ve Kullan</source>
        <translation>保存して使用</translation>
    </message>
    <message>
        <source>Kayıtlı imzalar</source>
        <translation>保存済みの署名</translation>
    </message>
    <message>
        <source>İnce</source>
        <translation>細い</translation>
    </message>
    <message>
        <source>Orta</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation>太い</translation>
    </message>
    <message>
        <source>İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu mürekkep en iyisi)</source>
        <translation>署名の写真またはスキャンを選んでください(白い紙に濃いインクが最適です)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Bu dosya resim olarak açılamadı.</source>
        <translation>このファイルを画像として開けませんでした。</translation>
    </message>
    <message>
        <source>Resimde imza bulunamadı. Beyaz kâğıt üzerinde koyu mürekkeple atılmış bir imzanın fotoğrafını seç.</source>
        <translation>画像に署名が見つかりませんでした。白い紙に濃いインクで書いた署名の写真を選んでください。</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla</source>
        <translation>署名を置く場所をクリック</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>İmza kaydedilemedi: %1</source>
        <translation>署名を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>resim boş.</source>
        <translation>画像が空です。</translation>
    </message>
    <message>
        <source>kullanıcı klasörü bulunamadı.</source>
        <translation>ユーザフォルダが見つかりません。</translation>
    </message>
</context>
<context>
    <name>SplitUnit</name>
    <message>
        <source>Sayfa aralıkları</source>
        <translation>ページ範囲</translation>
    </message>
    <message>
        <source>Her N sayfada bir</source>
        <translation>Nページごと</translation>
    </message>
    <message>
        <source>Örnek: 1-3, 5, 8-</source>
        <translation>例: 1-3, 5, 8-</translation>
    </message>
    <message>
        <source>Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek.</source>
        <translation>カンマで区切った部分ごとに別のPDFになります。「8-」は8ページ目から最後までです。</translation>
    </message>
    <message>
        <source>Her %1 sayfada yeni dosya</source>
        <translation>%1ページごとに新しいファイル</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>分割</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Seç</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Vurgula</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Metin</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Karart</source>
        <translation>墨消し</translation>
    </message>
    <message>
        <source>Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ⌫ ile sil.</source>
        <translation>テキストを選択し、フォームに記入します。注釈はドラッグで移動、⌫で削除します。</translation>
    </message>
    <message>
        <source>Vurgulamak istediğin metni seç.</source>
        <translation>ハイライトするテキストを選択してください。</translation>
    </message>
    <message>
        <source>Notun duracağı yere tıkla.</source>
        <translation>メモを置く場所をクリックしてください。</translation>
    </message>
    <message>
        <source>Yazının başlayacağı yere tıkla.</source>
        <translation>テキストを始める場所をクリックしてください。</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla; sonra sürükleyerek taşı.</source>
        <translation>署名を置く場所をクリックし、ドラッグで移動します。</translation>
    </message>
    <message>
        <source>Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur.</source>
        <translation>ドラッグして墨消しする範囲を描きます。保存すると確定します。</translation>
    </message>
</context>
<context>
    <name>ToolKind</name>
    <message>
        <source>Birleştir</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Resimden PDF&apos;e</source>
        <translation>画像からPDF</translation>
    </message>
    <message>
        <source>PDF&apos;ten Resme</source>
        <translation>PDFから画像</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>テキスト認識(OCR)</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>パスワードを解除</translation>
    </message>
    <message>
        <source>Filigran</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Bul ve Karart</source>
        <translation>検索して墨消し</translation>
    </message>
    <message>
        <source>Toplu İşlem</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>Birden çok PDF&apos;i ve resmi tek belgede topla</source>
        <translation>複数のPDFと画像を1つの書類にまとめる</translation>
    </message>
    <message>
        <source>Sayfa aralığına ya da her N sayfaya göre ayır</source>
        <translation>ページ範囲またはNページごとに分ける</translation>
    </message>
    <message>
        <source>e-Devlet ve e-posta sınırlarına sığdır</source>
        <translation>メールやアップロードのサイズ制限に収める</translation>
    </message>
    <message>
        <source>JPG, PNG, HEIC fotoğraflardan PDF</source>
        <translation>JPG、PNG、HEICの写真からPDF</translation>
    </message>
    <message>
        <source>Her sayfayı PNG ya da JPEG olarak kaydet</source>
        <translation>各ページをPNGまたはJPEGで保存</translation>
    </message>
    <message>
        <source>Taranmış belgeyi aranabilir ve kopyalanabilir yap</source>
        <translation>スキャンした書類を検索・コピー可能にする</translation>
    </message>
    <message>
        <source>Açılış parolası, kopyalama ve yazdırma sınırı</source>
        <translation>開くときのパスワード、コピーと印刷の制限</translation>
    </message>
    <message>
        <source>Bildiğin parolayı belgeden kaldır</source>
        <translation>わかっているパスワードを書類から解除</translation>
    </message>
    <message>
        <source>“ASLI GİBİDİR”, “TASLAK” gibi yazılar</source>
        <translation>「原本と相違なし」「下書き」などの文字</translation>
    </message>
    <message>
        <source>T.C. kimlik, IBAN, telefon numaralarını kalıcı sil</source>
        <translation>身分証番号・IBAN・電話番号を完全に消去</translation>
    </message>
    <message>
        <source>Klasördeki bütün PDF&apos;leri sıkıştır ya da OCR&apos;la</source>
        <translation>フォルダ内のすべてのPDFを圧縮またはOCR</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Aç</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>İçindeki PDF&apos;ler işlenecek klasörü seç</source>
        <translation>処理するPDFが入ったフォルダを選んでください</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>Alt klasörleri de dahil et</source>
        <translation>サブフォルダも含める</translation>
    </message>
    <message>
        <source>Ekle…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Sıra için sürükle; ⌫ ile çıkar</source>
        <translation>ドラッグで並べ替え、⌫で取り除く</translation>
    </message>
    <message>
        <source>Ada göre sırala</source>
        <translation>名前順に並べる</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa</source>
        <translation>
            <numerusform>%1ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>Klasör seçilmedi</source>
        <translation>フォルダが選択されていません</translation>
    </message>
    <message numerus="yes">
        <source>%1 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün dosyalara dokunulmaz.</source>
        <translation>
            <numerusform>PDFが%1件見つかりました。結果はフォルダ内の「Kivora」サブフォルダに書き出され、元のファイルには手を加えません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolUnit</name>
    <message>
        <source>PDF&apos;leri buraya sürükle</source>
        <translation>PDFをここにドラッグ</translation>
    </message>
</context>
<context>
    <name>ToolWorks</name>
    <message>
        <source>Uygulama kapanırken durduruldu.</source>
        <translation>アプリケーションの終了のため停止しました。</translation>
    </message>
    <message numerus="yes">
        <source>%1 bayt</source>
        <translation>
            <numerusform>%1 バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaten küçük (%1); özgün hali korundu</source>
        <translation>すでに小さいため(%1)、元のファイルを残しました</translation>
    </message>
    <message>
        <source>%1 → %2 (%%3 küçüldü)</source>
        <translation>%1 → %2 (%3% 縮小)</translation>
    </message>
    <message>
        <source>“%1” seçilen klasörün içinde değil.</source>
        <translation>「%1」は選択したフォルダ内にありません。</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa · %3</source>
        <translation>ファイル %1 件、%2 ページ · %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 dosya oluşturuldu</source>
        <translation>
            <numerusform>%1 個のファイルを作成しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim · %2</source>
        <translation>
            <numerusform>画像 %1 枚 · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim</source>
        <translation>
            <numerusform>画像 %1 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sayfa tanındı, %2 sayfada zaten metin vardı</source>
        <translation>認識したページ: %1、すでにテキストがあったページ: %2</translation>
    </message>
    <message>
        <source>Parola kondu</source>
        <translation>パスワードを設定しました</translation>
    </message>
    <message>
        <source>Parola kaldırıldı</source>
        <translation>パスワードを解除しました</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya eklendi</source>
        <translation>
            <numerusform>%1ページに追加しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa tanındı</source>
        <translation>
            <numerusform>%1ページを認識しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Araçlar</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Sayfalar</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>別のPDFからページを挿入…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>選択したページを別のPDFとして保存…</translation>
    </message>
    <message>
        <source>Böl…</source>
        <translation>分割…</translation>
    </message>
    <message>
        <source>Dönüştür</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Sıkıştır…</source>
        <translation>圧縮…</translation>
    </message>
    <message>
        <source>Resim Olarak Dışa Aktar…</source>
        <translation>画像として書き出す…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>テキスト認識(OCR)</translation>
    </message>
    <message>
        <source>Form ve İmza…</source>
        <translation>フォームと署名…</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>機密情報を検索して墨消し…</translation>
    </message>
    <message>
        <source>Filigran Ekle…</source>
        <translation>透かしを追加…</translation>
    </message>
    <message>
        <source>Parola Koy…</source>
        <translation>パスワードを設定…</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>プリント…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Sarı</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Pembe</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Sayfa kenar çubuğu</source>
        <translation>ページサイドバー</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklik var</source>
        <translation>保存されていない変更があります</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Paylaş</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>署名を管理…</translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>UnlockUnit</name>
    <message>
        <source>Belgenin parolası</source>
        <translation>書類のパスワード</translation>
    </message>
    <message>
        <source>Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır.</source>
        <translation>パスワードがわかっている書類専用です。パスワードなしのコピーは「-解除」を付けて同じ場所に書き出されます。</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>パスワードを解除</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Sonra</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>İndiriliyor…</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>Kuruluyor; birazdan yeniden açılacak…</source>
        <translation>インストール中です。まもなく再起動します…</translation>
    </message>
    <message>
        <source>Yeni sürüm %1 hazır</source>
        <translation>新しいバージョン %1 の準備ができました</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Yeni sürüm var: %1</source>
        <translation>新しいバージョンがあります: %1</translation>
    </message>
    <message>
        <source>İndiriliyor… %1</source>
        <translation>ダウンロード中… %1</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>En güncel sürümü kullanıyorsun.</source>
        <translation>最新バージョンを使用しています。</translation>
    </message>
    <message>
        <source>Kuruluyor…</source>
        <translation>インストール中…</translation>
    </message>
    <message>
        <source>Son denetim: %1</source>
        <translation>最終確認: %1</translation>
    </message>
    <message>
        <source>Henüz denetlenmedi.</source>
        <translation>まだ確認していません。</translation>
    </message>
    <message>
        <source>Şimdi Denetle</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Şimdi Güncelle</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Güncellemeleri kendiliğinden denetle</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Açılışta ve 6 saatte bir %1&apos;deki imzalı sürüm bilgisine bakılır. Yeni sürüm yalnızca sen “Güncelle” dediğinde indirilir; imzası ve özeti doğrulanmadan kurulmaz.</source>
        <translation>起動時と6時間ごとに %1 の署名付きバージョン情報を確認します。新しいバージョンは「アップデート」を選んだときだけダウンロードされ、署名とチェックサムが検証されるまでインストールされません。</translation>
    </message>
    <message>
        <source>Yeni sürüm: %1</source>
        <translation>新しいバージョン: %1</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>arşiv açma</source>
        <translation>アーカイブの展開</translation>
    </message>
    <message>
        <source>mühür denetimi</source>
        <translation>シールの検証</translation>
    </message>
    <message>
        <source>Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>このアカウントでは %1 フォルダに書き込めません。新しいバージョンはダウンロードページにあります。</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>ダウンロードアドレスが無効です。</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>アップデートサーバに接続できませんでした。</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>バージョン情報を検証できなかったため、アップデートしませんでした。</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>ダウンロードしたファイルが壊れているため、アップデートしませんでした。</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Kivora sürümü değil.</source>
        <translation>ダウンロードしたパッケージは想定した Kivora のバージョンではありません。</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%1).</source>
        <translation>インストールの手順が失敗しました(%1)。</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>インターネットに接続されていないか、サーバが応答しませんでした。</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>バージョン情報を読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>WatermarkUnit</name>
    <message>
        <source>ASLI GİBİDİR</source>
        <translation>原本と相違なし</translation>
    </message>
    <message>
        <source>Yazı</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>TASLAK</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>GİZLİDİR</source>
        <translation>社外秘</translation>
    </message>
    <message>
        <source>ÖRNEKTİR</source>
        <translation>見本</translation>
    </message>
    <message>
        <source>Saydamlık</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Çapraz</source>
        <translation>斜め</translation>
    </message>
    <message>
        <source>Filigranı Ekle</source>
        <translation>透かしを追加</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>Açmak istediğin PDF&apos;i seç (resim seçersen PDF&apos;e çevrilir)</source>
        <translation>開くPDFを選んでください(画像を選ぶとPDFに変換されます)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>「%1」を開けませんでした。PDFが壊れているか、サポートされていない可能性があります。</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>“%1” belgesindeki değişiklikler kaydedilsin mi?</source>
        <translation>「%1」への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Kaydetmezsen değişikliklerin kaybolur.</source>
        <translation>保存しないと、変更内容は失われます。</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>保存しない</translation>
    </message>
</context>
</TS>
