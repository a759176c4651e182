<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="tr">
<context>
    <name>AnnotationChip</name>
    <message>
        <source>İmza</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Karartma alanı</source>
        <translation>가림 영역</translation>
    </message>
    <message>
        <source>Eklenti</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Küçült</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Büyüt</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Kivora açılamadı: “%1” klasörü bu kullanıcının değil.</source>
        <translation>Kivora를 시작할 수 없습니다. “%1” 폴더가 이 사용자의 것이 아닙니다.</translation>
    </message>
    <message>
        <source>Klasörü silip yeniden dene ya da oturumun XDG_RUNTIME_DIR klasörünü ayarla.</source>
        <translation>폴더를 삭제하고 다시 시도하거나 세션의 XDG_RUNTIME_DIR 폴더를 설정하세요.</translation>
    </message>
</context>
<context>
    <name>BatchUnit</name>
    <message>
        <source>Sıkıştır</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Metni tanı (OCR)</source>
        <translation>텍스트 인식(OCR)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Seviye</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Başlat</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>CompressUnit</name>
    <message>
        <source>Gri tonlamaya çevir (daha küçük)</source>
        <translation>회색조로 변환(더 작게)</translation>
    </message>
    <message>
        <source>Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen korunur. Çıktı “-kucuk” ekiyle yanına yazılır.</source>
        <translation>텍스트와 그림은 벡터로 유지되고 이미지만 작아집니다. 결과가 더 크면 원본을 그대로 둡니다. 결과물은 “-압축”을 붙여 옆에 저장됩니다.</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>압축</translation>
    </message>
</context>
<context>
    <name>DocModel</name>
    <message>
        <source>Adsız</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Metin tanınıyor…</source>
        <translation>텍스트 인식 중…</translation>
    </message>
    <message>
        <source>Bütün sayfalarda zaten metin var.</source>
        <translation>모든 페이지에 이미 텍스트가 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.</source>
        <translation>
            <numerusform>%1페이지에 텍스트 레이어를 추가했습니다. 이제 검색하고 복사할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filigran eklendi</source>
        <translation>워터마크를 추가했습니다</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>저장됨: %1</translation>
    </message>
    <message>
        <source>Paylaşmadan önce kaydet.</source>
        <translation>공유하기 전에 저장하세요.</translation>
    </message>
    <message>
        <source>Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir.</source>
        <translation>삽입할 PDF나 이미지를 선택하세요. 선택한 페이지 뒤에 삽입됩니다.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.</source>
        <translation>가림은 문서를 저장할 때만 적용됩니다. 이 결과물에는 표시한 영역이 보입니다.</translation>
    </message>
    <message>
        <source>Karartmalar kalıcı olarak uygulansın mı?</source>
        <translation>가림을 영구적으로 적용할까요?</translation>
    </message>
    <message numerus="yes">
        <source>İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.</source>
        <translation>
            <numerusform>표시한 %1개 영역 아래의 텍스트와 이미지가 삭제되고 해당 페이지는 이미지로 바뀝니다. 되돌릴 수 없습니다. 원하면 먼저 “다른 이름으로 저장”으로 사본을 만드세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Karart ve Kaydet</source>
        <translation>가리고 저장</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Karartma uygulanamadı; belge kaydedilmedi.</source>
        <translation>가림을 적용하지 못해 문서를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Karartmalar uygulanıyor…</source>
        <translation>가림 적용 중…</translation>
    </message>
</context>
<context>
    <name>DocSession</name>
    <message>
        <source>Taşı</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>İşlem yapılamadı; belge olduğu gibi kaldı.</source>
        <translation>작업을 수행하지 못했습니다. 문서는 그대로입니다.</translation>
    </message>
    <message>
        <source>Döndür</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Belgede en az bir sayfa kalmalı.</source>
        <translation>문서에는 최소 한 페이지가 남아 있어야 합니다.</translation>
    </message>
    <message>
        <source>Sayfa Sil</source>
        <translation>페이지 삭제</translation>
    </message>
    <message>
        <source>Sayfa Taşı</source>
        <translation>페이지 이동</translation>
    </message>
    <message>
        <source>Sayfa Ekle</source>
        <translation>페이지 삽입</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa eklendi</source>
        <translation>
            <numerusform>%1페이지를 삽입했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>PDF&apos;i buraya bırak ya da açmak için tıkla</source>
        <translation>여기에 PDF를 놓거나 클릭해서 여세요</translation>
    </message>
    <message>
        <source>Resim bırakırsan PDF&apos;e çevrilir. Her şey bu bilgisayarda kalır; internet gerekmez.</source>
        <translation>이미지를 놓으면 PDF로 바뀝니다. 모든 것이 이 컴퓨터에 남으며 인터넷이 필요 없습니다.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>“%1” bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>“%1”을(를) 찾을 수 없습니다. 스캔한 문서라면 먼저 OCR을 실행하세요.</translation>
    </message>
    <message>
        <source>Bul</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Belgede aranacak metin</source>
        <translation>문서에서 찾을 텍스트</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Dosya Yöneticisi Eylemleri</source>
        <translation>파일 관리자 동작</translation>
    </message>
    <message>
        <source>PDF&apos;e sağ tıkla: Kivora ile Birleştir, Sıkıştır, Metni Tanı</source>
        <translation>PDF를 오른쪽 클릭: Kivora로 병합, 압축, 텍스트 인식</translation>
    </message>
    <message>
        <source>KDE, GNOME Dosyalar (Betikler) ve Nemo&apos;nun sağ tık menüsünde görünür. Bunlar ~/.local/share içindeki küçük dosyalardır; kapatınca silinir.</source>
        <translation>KDE, GNOME 파일(스크립트), Nemo의 오른쪽 클릭 메뉴에 나타납니다. ~/.local/share에 있는 작은 파일이며, 끄면 삭제됩니다.</translation>
    </message>
    <message>
        <source>PDF&apos;ler için varsayılan uygulama</source>
        <translation>PDF 기본 응용 프로그램</translation>
    </message>
    <message>
        <source>%1, PDF&apos;lerde “Birlikte Aç” menüsünde her zaman görünür. Varsayılan uygulama yalnızca sen bu düğmeye basarsan değişir.</source>
        <translation>%1은(는) PDF의 “연결 프로그램” 메뉴에 항상 표시됩니다. 기본 응용 프로그램은 이 버튼을 누를 때만 바뀝니다.</translation>
    </message>
    <message>
        <source>Yönet…</source>
        <translation>관리…</translation>
    </message>
    <message>
        <source>İmzalar</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Gizlilik</source>
        <translation>개인 정보 보호</translation>
    </message>
    <message>
        <source>Belgelerin hiçbir sunucuya gönderilmez. OCR, sıkıştırma ve şifreleme tamamen bu bilgisayarda yapılır; tek ağ isteği güncelleme denetimidir.</source>
        <translation>문서는 어떤 서버로도 전송되지 않습니다. OCR, 압축, 암호화는 모두 이 컴퓨터에서 이루어지며, 유일한 네트워크 요청은 업데이트 확인입니다.</translation>
    </message>
    <message>
        <source>Şu an: %1</source>
        <translation>현재: %1</translation>
    </message>
    <message>
        <source>PDF görüntüleyiciye geri ver</source>
        <translation>PDF 뷰어로 되돌리기</translation>
    </message>
    <message>
        <source>%1 uygulamasına geri ver</source>
        <translation>%1(으)로 되돌리기</translation>
    </message>
    <message>
        <source>%1 olsun</source>
        <translation>%1을(를) 기본으로 설정</translation>
    </message>
    <message numerus="yes">
        <source>%1 kayıtlı imza · yalnızca bu bilgisayarda</source>
        <translation>
            <numerusform>저장된 서명 %1개 · 이 컴퓨터에만</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintChip</name>
    <message>
        <source>Bitti</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Araçlar</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Son açılanlar</source>
        <translation>최근 항목</translation>
    </message>
</context>
<context>
    <name>ImagesToPdfUnit</name>
    <message>
        <source>Resimleri buraya sürükle</source>
        <translation>이미지를 여기로 끌어오세요</translation>
    </message>
    <message>
        <source>A4 sayfaya yerleştir (yatay resimler yatay sayfa)</source>
        <translation>A4 페이지에 배치(가로 이미지는 가로 페이지)</translation>
    </message>
    <message>
        <source>Kapalıysa her sayfa resmin kendi boyutunda olur.</source>
        <translation>끄면 각 페이지가 이미지 크기 그대로가 됩니다.</translation>
    </message>
    <message>
        <source>PDF Yap</source>
        <translation>PDF 만들기</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Beklenmeyen bir hata oluştu.</source>
        <translation>예기치 않은 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>JobRowLine</name>
    <message>
        <source>Aç</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Dosya yöneticisinde göster</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>파일 관리자를 열 수 없습니다. 파일: %1</translation>
    </message>
</context>
<context>
    <name>JobsWindowView</name>
    <message>
        <source>Durdur</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Sistem dili</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>Yeni dil, Kivora yeniden açılınca geçerli olur.</source>
        <translation>새 언어는 Kivora를 다시 열면 적용됩니다.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>지금 다시 열기</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>Ayarlar…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Kivora&apos;dan Çık</source>
        <translation>Kivora 종료</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Başlangıç Penceresi</source>
        <translation>시작 창</translation>
    </message>
    <message>
        <source>Aç…</source>
        <translation>열기…</translation>
    </message>
    <message>
        <source>Son Açılanlar</source>
        <translation>최근 항목 열기</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Farklı Kaydet…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Paylaş…</source>
        <translation>공유…</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>인쇄…</translation>
    </message>
    <message>
        <source>Düzen</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Bul…</source>
        <translation>찾기…</translation>
    </message>
    <message>
        <source>Sonrakini Bul</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Öncekini Bul</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Sayfa Kenar Çubuğu</source>
        <translation>페이지 사이드바</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Sayfaya Sığdır</source>
        <translation>페이지에 맞추기</translation>
    </message>
    <message>
        <source>Gerçek Boyut</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Tek Sayfa</source>
        <translation>한 페이지</translation>
    </message>
    <message>
        <source>İki Sayfa</source>
        <translation>두 페이지</translation>
    </message>
    <message>
        <source>Sayfa</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Sayfayı Sil</source>
        <translation>페이지 삭제</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>다른 PDF에서 페이지 삽입…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>선택한 페이지를 별도 PDF로 저장…</translation>
    </message>
    <message>
        <source>Önceki Sayfa</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Sonraki Sayfa</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>서명 관리…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>텍스트 인식(OCR)</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>민감한 정보 찾아 가리기…</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>%1 Web Sayfası</source>
        <translation>%1 웹사이트</translation>
    </message>
    <message>
        <source>Dosya yöneticisi açılamadı. Dosya: %1</source>
        <translation>파일 관리자를 열 수 없습니다. 파일: %1</translation>
    </message>
</context>
<context>
    <name>MergeUnit</name>
    <message>
        <source>Birleştir</source>
        <translation>병합</translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>-birlesik</source>
        <translation>-병합</translation>
    </message>
    <message>
        <source>-kucuk</source>
        <translation>-압축</translation>
    </message>
    <message>
        <source>-ocr</source>
        <translation>-ocr</translation>
    </message>
    <message>
        <source>-sifreli</source>
        <translation>-암호</translation>
    </message>
    <message>
        <source>-sifresiz</source>
        <translation>-암호해제</translation>
    </message>
    <message>
        <source>-filigranli</source>
        <translation>-워터마크</translation>
    </message>
    <message>
        <source>%1 parçaları</source>
        <translation>%1 부분</translation>
    </message>
    <message>
        <source>%1 resimleri</source>
        <translation>%1 이미지</translation>
    </message>
    <message>
        <source>Belge</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>OcrUnit</name>
    <message>
        <source>Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı eklenir. Çıktı “-ocr” ekiyle yanına yazılır.</source>
        <translation>터키어와 영어 텍스트를 인식합니다. 페이지 모양은 그대로이고 그 위에 보이지 않는 텍스트 레이어가 추가됩니다. 결과물은 “-ocr”을 붙여 옆에 저장됩니다.</translation>
    </message>
    <message>
        <source>Metni Tanı</source>
        <translation>텍스트 인식</translation>
    </message>
</context>
<context>
    <name>PDFOps</name>
    <message>
        <source>Yüksek kalite</source>
        <translation>고품질</translation>
    </message>
    <message>
        <source>220 dpi · baskıya uygun</source>
        <translation>220dpi · 인쇄용</translation>
    </message>
    <message>
        <source>Dengeli</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>150 dpi · e-posta ve e-Devlet yüklemesi için</source>
        <translation>150dpi · 이메일 및 전자정부 업로드용</translation>
    </message>
    <message>
        <source>Küçük</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>120 dpi · ekranda okumak için</source>
        <translation>120dpi · 화면에서 읽기용</translation>
    </message>
    <message>
        <source>En küçük</source>
        <translation>가장 작게</translation>
    </message>
    <message>
        <source>96 dpi · boyut sınırı çok darsa</source>
        <translation>96dpi · 크기 제한이 아주 엄격할 때</translation>
    </message>
    <message>
        <source>T.C. kimlik numaraları</source>
        <translation>터키 신분증 번호</translation>
    </message>
    <message>
        <source>IBAN&apos;lar</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Telefon numaraları</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>E-posta adresleri</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Metin tanınamadı.</source>
        <translation>텍스트를 인식하지 못했습니다.</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>“%1”을(를) 열 수 없습니다. PDF가 손상되었거나 지원되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.</source>
        <translation>“%1”은(는) 암호로 보호되어 있습니다. 먼저 암호를 제거하거나 문서를 열고 암호를 입력하세요.</translation>
    </message>
    <message>
        <source>“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.</source>
        <translation>“%1”을(를) 저장할 수 없습니다. 폴더에 쓰기 권한이 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10</source>
        <translation>페이지 범위를 알 수 없습니다: “%1”. 예: 1-3, 5, 8-10</translation>
    </message>
    <message>
        <source>İşlenecek sayfa yok.</source>
        <translation>처리할 페이지가 없습니다.</translation>
    </message>
    <message>
        <source>Parola yanlış.</source>
        <translation>암호가 틀렸습니다.</translation>
    </message>
    <message>
        <source>Bu belgede parola yok.</source>
        <translation>이 문서에는 암호가 없습니다.</translation>
    </message>
</context>
<context>
    <name>PageCanvas</name>
    <message>
        <source>Bu bağlantı açılsın mı?</source>
        <translation>이 링크를 열까요?</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Not ekle</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur.</source>
        <translation>메모는 페이지에 작은 아이콘으로 표시되며, 포인터를 올리면 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>Metin ekle</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>Sayfaya yazılacak metin.</source>
        <translation>페이지에 쓸 텍스트입니다.</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>PageSidebar</name>
    <message>
        <source>Sola döndür</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Sağa döndür</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten sayfa ekle</source>
        <translation>다른 PDF에서 페이지 삽입</translation>
    </message>
    <message>
        <source>Sola Döndür</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Sağa Döndür</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Sonrasına PDF Ekle…</source>
        <translation>뒤에 PDF 삽입…</translation>
    </message>
    <message>
        <source>Ayrı PDF Olarak Kaydet…</source>
        <translation>별도 PDF로 저장…</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Belgeyi açmak için parolasını gir.</source>
        <translation>문서를 열려면 암호를 입력하세요.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Parola yanlış. Yeniden dene.</source>
        <translation>암호가 틀렸습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>“%1” parolalı</source>
        <translation>“%1”은(는) 암호로 보호되어 있습니다</translation>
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
        <translation>형식</translation>
    </message>
    <message>
        <source>72 dpi · ekran</source>
        <translation>72dpi · 화면</translation>
    </message>
    <message>
        <source>150 dpi · genel</source>
        <translation>150dpi · 일반</translation>
    </message>
    <message>
        <source>300 dpi · baskı</source>
        <translation>300dpi · 인쇄</translation>
    </message>
    <message>
        <source>Çözünürlük</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Tamam</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Birlikte Aç</source>
        <translation>연결 프로그램</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>E-posta ile Gönder</source>
        <translation>이메일로 보내기</translation>
    </message>
    <message>
        <source>Yolu Kopyala</source>
        <translation>경로 복사</translation>
    </message>
</context>
<context>
    <name>ProtectUnit</name>
    <message>
        <source>Açılış parolası</source>
        <translation>열기 암호</translation>
    </message>
    <message>
        <source>Parola (yeniden)</source>
        <translation>암호(다시 입력)</translation>
    </message>
    <message>
        <source>Parolalar aynı değil.</source>
        <translation>암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Sahip parolası (isteğe bağlı; izinleri değiştirmek için)</source>
        <translation>소유자 암호(선택 사항, 권한 변경용)</translation>
    </message>
    <message>
        <source>Yazdırmaya izin ver</source>
        <translation>인쇄 허용</translation>
    </message>
    <message>
        <source>Metin kopyalamaya izin ver</source>
        <translation>텍스트 복사 허용</translation>
    </message>
    <message>
        <source>AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz.</source>
        <translation>AES 암호화. 암호를 잊으면 문서를 열 수 없습니다. Kivora는 암호를 어디에도 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>암호 설정</translation>
    </message>
    <message numerus="yes">
        <source>Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).</source>
        <translation>
            <numerusform>암호가 너무 깁니다. 최대 %1바이트까지 가능합니다(한글 한 글자는 3바이트로 셉니다).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>Kivora ile Birleştir</source>
        <translation>Kivora로 병합</translation>
    </message>
    <message>
        <source>Kivora ile Sıkıştır</source>
        <translation>Kivora로 압축</translation>
    </message>
    <message>
        <source>Kivora ile Metni Tanı (OCR)</source>
        <translation>Kivora로 텍스트 인식(OCR)</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa</source>
        <translation>파일 %1개, %2페이지</translation>
    </message>
    <message>
        <source>Metin tanınıyor</source>
        <translation>텍스트 인식 중</translation>
    </message>
    <message>
        <source>Sıkıştırılıyor</source>
        <translation>압축 중</translation>
    </message>
    <message>
        <source>Birleştiriliyor</source>
        <translation>병합 중</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Listeyi Temizle</source>
        <translation>목록 지우기</translation>
    </message>
</context>
<context>
    <name>RedactFindUnit</name>
    <message>
        <source>Ayrıca şu metni bul (ad, adres…)</source>
        <translation>이 텍스트도 찾기(이름, 주소…)</translation>
    </message>
    <message>
        <source>Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir.</source>
        <translation>찾은 항목은 빨간 점선으로 표시됩니다. 원하지 않는 항목은 선택해서 ⌫로 빼거나 직접 영역을 그릴 수 있습니다. 저장하면 해당 페이지는 이미지가 되고 그 아래 정보는 영구히 삭제됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.</source>
        <translation>
            <numerusform>%1곳을 표시했습니다. 페이지에서 확인한 다음 저장하세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap.</source>
        <translation>아무것도 찾지 못했습니다. 스캔한 문서라면 먼저 OCR을 실행하세요.</translation>
    </message>
    <message>
        <source>Bul ve İşaretle</source>
        <translation>찾아서 표시</translation>
    </message>
</context>
<context>
    <name>RedactionChip</name>
    <message numerus="yes">
        <source>%1 alan karartılacak; kaydedince kalıcı olur.</source>
        <translation>
            <numerusform>%1개 영역이 가려집니다. 저장하면 영구적으로 적용됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Seç</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Genel</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>SignaturePad</name>
    <message>
        <source>Buraya imzanı at</source>
        <translation>여기에 서명하세요</translation>
    </message>
    <message>
        <source>İmzaların yalnızca bu Mac&apos;te saklanır; hiçbir yere gönderilmez.</source>
        <translation>서명은 이 컴퓨터에만 저장되며 어디로도 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Resimden Al…</source>
        <translation>이미지에서 가져오기…</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Kaydet ve Kullan</source>
        <translation>저장 후 사용</translation>
    </message>
    <message>
        <source>Kayıtlı imzalar</source>
        <translation>저장된 서명</translation>
    </message>
    <message>
        <source>İnce</source>
        <translation>가늘게</translation>
    </message>
    <message>
        <source>Orta</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu mürekkep en iyisi)</source>
        <translation>서명의 사진이나 스캔을 선택하세요(흰 종이에 진한 잉크가 가장 좋습니다)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Bu dosya resim olarak açılamadı.</source>
        <translation>이 파일을 이미지로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Resimde imza bulunamadı. Beyaz kâğıt üzerinde koyu mürekkeple atılmış bir imzanın fotoğrafını seç.</source>
        <translation>이미지에서 서명을 찾지 못했습니다. 흰 종이에 진한 잉크로 한 서명의 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla</source>
        <translation>서명을 넣을 곳을 클릭하세요</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>İmza kaydedilemedi: %1</source>
        <translation>서명을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>resim boş.</source>
        <translation>이미지가 비어 있습니다.</translation>
    </message>
    <message>
        <source>kullanıcı klasörü bulunamadı.</source>
        <translation>사용자 폴더를 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SplitUnit</name>
    <message>
        <source>Sayfa aralıkları</source>
        <translation>페이지 범위</translation>
    </message>
    <message>
        <source>Her N sayfada bir</source>
        <translation>N페이지마다</translation>
    </message>
    <message>
        <source>Örnek: 1-3, 5, 8-</source>
        <translation>예: 1-3, 5, 8-</translation>
    </message>
    <message>
        <source>Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek.</source>
        <translation>쉼표로 구분한 각 부분이 별도 PDF가 됩니다. “8-”은 여덟째 페이지부터 끝까지라는 뜻입니다.</translation>
    </message>
    <message>
        <source>Her %1 sayfada yeni dosya</source>
        <translation>%1페이지마다 새 파일</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>분할</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Seç</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Vurgula</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Metin</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Karart</source>
        <translation>가리기</translation>
    </message>
    <message>
        <source>Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ⌫ ile sil.</source>
        <translation>텍스트를 선택하고 양식을 채우세요. 주석은 끌어서 옮기고 ⌫로 삭제합니다.</translation>
    </message>
    <message>
        <source>Vurgulamak istediğin metni seç.</source>
        <translation>강조할 텍스트를 선택하세요.</translation>
    </message>
    <message>
        <source>Notun duracağı yere tıkla.</source>
        <translation>메모를 넣을 곳을 클릭하세요.</translation>
    </message>
    <message>
        <source>Yazının başlayacağı yere tıkla.</source>
        <translation>텍스트가 시작될 곳을 클릭하세요.</translation>
    </message>
    <message>
        <source>İmzanın duracağı yere tıkla; sonra sürükleyerek taşı.</source>
        <translation>서명을 넣을 곳을 클릭한 다음 끌어서 옮기세요.</translation>
    </message>
    <message>
        <source>Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur.</source>
        <translation>끌어서 가릴 영역을 그리세요. 저장하면 영구적으로 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>ToolKind</name>
    <message>
        <source>Birleştir</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Böl</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Sıkıştır</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Resimden PDF&apos;e</source>
        <translation>이미지를 PDF로</translation>
    </message>
    <message>
        <source>PDF&apos;ten Resme</source>
        <translation>PDF를 이미지로</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>텍스트 인식(OCR)</translation>
    </message>
    <message>
        <source>Parola Koy</source>
        <translation>암호 설정</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>암호 제거</translation>
    </message>
    <message>
        <source>Filigran</source>
        <translation>워터마크</translation>
    </message>
    <message>
        <source>Bul ve Karart</source>
        <translation>찾아서 가리기</translation>
    </message>
    <message>
        <source>Toplu İşlem</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <source>Birden çok PDF&apos;i ve resmi tek belgede topla</source>
        <translation>여러 PDF와 이미지를 한 문서로 합치기</translation>
    </message>
    <message>
        <source>Sayfa aralığına ya da her N sayfaya göre ayır</source>
        <translation>페이지 범위나 N페이지마다 나누기</translation>
    </message>
    <message>
        <source>e-Devlet ve e-posta sınırlarına sığdır</source>
        <translation>이메일과 업로드 크기 제한에 맞추기</translation>
    </message>
    <message>
        <source>JPG, PNG, HEIC fotoğraflardan PDF</source>
        <translation>JPG, PNG, HEIC 사진으로 PDF 만들기</translation>
    </message>
    <message>
        <source>Her sayfayı PNG ya da JPEG olarak kaydet</source>
        <translation>각 페이지를 PNG나 JPEG로 저장</translation>
    </message>
    <message>
        <source>Taranmış belgeyi aranabilir ve kopyalanabilir yap</source>
        <translation>스캔한 문서를 검색·복사 가능하게</translation>
    </message>
    <message>
        <source>Açılış parolası, kopyalama ve yazdırma sınırı</source>
        <translation>열기 암호, 복사 및 인쇄 제한</translation>
    </message>
    <message>
        <source>Bildiğin parolayı belgeden kaldır</source>
        <translation>알고 있는 암호를 문서에서 제거</translation>
    </message>
    <message>
        <source>“ASLI GİBİDİR”, “TASLAK” gibi yazılar</source>
        <translation>“사본 인증”, “초안” 같은 문구</translation>
    </message>
    <message>
        <source>T.C. kimlik, IBAN, telefon numaralarını kalıcı sil</source>
        <translation>신분증·IBAN·전화번호를 영구 삭제</translation>
    </message>
    <message>
        <source>Klasördeki bütün PDF&apos;leri sıkıştır ya da OCR&apos;la</source>
        <translation>폴더의 모든 PDF를 압축하거나 OCR</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Aç</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>İçindeki PDF&apos;ler işlenecek klasörü seç</source>
        <translation>처리할 PDF가 들어 있는 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Alt klasörleri de dahil et</source>
        <translation>하위 폴더 포함</translation>
    </message>
    <message>
        <source>Ekle…</source>
        <translation>추가…</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Sıra için sürükle; ⌫ ile çıkar</source>
        <translation>끌어서 순서를 바꾸고 ⌫로 빼세요</translation>
    </message>
    <message>
        <source>Ada göre sırala</source>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa</source>
        <translation>
            <numerusform>%1페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>Klasör seçilmedi</source>
        <translation>선택한 폴더 없음</translation>
    </message>
    <message numerus="yes">
        <source>%1 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün dosyalara dokunulmaz.</source>
        <translation>
            <numerusform>PDF %1개를 찾았습니다. 결과는 폴더 안의 “Kivora” 하위 폴더에 저장되며 원본 파일은 건드리지 않습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolUnit</name>
    <message>
        <source>PDF&apos;leri buraya sürükle</source>
        <translation>PDF를 여기로 끌어오세요</translation>
    </message>
</context>
<context>
    <name>ToolWorks</name>
    <message>
        <source>Uygulama kapanırken durduruldu.</source>
        <translation>응용 프로그램이 종료되어 중지했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bayt</source>
        <translation>
            <numerusform>%1바이트</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaten küçük (%1); özgün hali korundu</source>
        <translation>이미 작습니다(%1). 원본을 유지했습니다</translation>
    </message>
    <message>
        <source>%1 → %2 (%%3 küçüldü)</source>
        <translation>%1 → %2 (%3% 감소)</translation>
    </message>
    <message>
        <source>“%1” seçilen klasörün içinde değil.</source>
        <translation>“%1”은(는) 선택한 폴더 안에 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 dosya, %2 sayfa · %3</source>
        <translation>파일 %1개, %2페이지 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 dosya oluşturuldu</source>
        <translation>
            <numerusform>파일 %1개를 만들었습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim · %2</source>
        <translation>
            <numerusform>이미지 %1개 · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 resim</source>
        <translation>
            <numerusform>이미지 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sayfa tanındı, %2 sayfada zaten metin vardı</source>
        <translation>인식한 페이지 %1개, 이미 텍스트가 있던 페이지 %2개</translation>
    </message>
    <message>
        <source>Parola kondu</source>
        <translation>암호를 설정했습니다</translation>
    </message>
    <message>
        <source>Parola kaldırıldı</source>
        <translation>암호를 제거했습니다</translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfaya eklendi</source>
        <translation>
            <numerusform>%1페이지에 추가했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sayfa tanındı</source>
        <translation>
            <numerusform>%1페이지를 인식했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Araçlar</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Sayfalar</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Başka PDF&apos;ten Sayfa Ekle…</source>
        <translation>다른 PDF에서 페이지 삽입…</translation>
    </message>
    <message>
        <source>Seçili Sayfaları Ayrı PDF Olarak Kaydet…</source>
        <translation>선택한 페이지를 별도 PDF로 저장…</translation>
    </message>
    <message>
        <source>Böl…</source>
        <translation>분할…</translation>
    </message>
    <message>
        <source>Dönüştür</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Sıkıştır…</source>
        <translation>압축…</translation>
    </message>
    <message>
        <source>Resim Olarak Dışa Aktar…</source>
        <translation>이미지로 내보내기…</translation>
    </message>
    <message>
        <source>Metni Tanı (OCR)</source>
        <translation>텍스트 인식(OCR)</translation>
    </message>
    <message>
        <source>Form ve İmza…</source>
        <translation>양식 및 서명…</translation>
    </message>
    <message>
        <source>Hassas Bilgileri Bul ve Karart…</source>
        <translation>민감한 정보 찾아 가리기…</translation>
    </message>
    <message>
        <source>Filigran Ekle…</source>
        <translation>워터마크 추가…</translation>
    </message>
    <message>
        <source>Parola Koy…</source>
        <translation>암호 설정…</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>인쇄…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Sarı</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Pembe</source>
        <translation>분홍</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Sayfa kenar çubuğu</source>
        <translation>페이지 사이드바</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklik var</source>
        <translation>저장하지 않은 변경 사항이 있습니다</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Paylaş</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>İmzaları Yönet…</source>
        <translation>서명 관리…</translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation>%2페이지 중 %1</translation>
    </message>
</context>
<context>
    <name>UnlockUnit</name>
    <message>
        <source>Belgenin parolası</source>
        <translation>문서 암호</translation>
    </message>
    <message>
        <source>Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır.</source>
        <translation>암호를 알고 있는 문서에만 사용하세요. 암호 없는 사본은 “-암호해제”를 붙여 옆에 저장됩니다.</translation>
    </message>
    <message>
        <source>Parolayı Kaldır</source>
        <translation>암호 제거</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Sonra</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>İndiriliyor…</source>
        <translation>내려받는 중…</translation>
    </message>
    <message>
        <source>Kuruluyor; birazdan yeniden açılacak…</source>
        <translation>설치 중입니다. 곧 다시 열립니다…</translation>
    </message>
    <message>
        <source>Yeni sürüm %1 hazır</source>
        <translation>새 버전 %1 준비됨</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Yeni sürüm var: %1</source>
        <translation>새 버전이 있습니다: %1</translation>
    </message>
    <message>
        <source>İndiriliyor… %1</source>
        <translation>내려받는 중… %1</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>En güncel sürümü kullanıyorsun.</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Kuruluyor…</source>
        <translation>설치 중…</translation>
    </message>
    <message>
        <source>Son denetim: %1</source>
        <translation>마지막 확인: %1</translation>
    </message>
    <message>
        <source>Henüz denetlenmedi.</source>
        <translation>아직 확인하지 않았습니다.</translation>
    </message>
    <message>
        <source>Şimdi Denetle</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Şimdi Güncelle</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Güncellemeleri kendiliğinden denetle</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Açılışta ve 6 saatte bir %1&apos;deki imzalı sürüm bilgisine bakılır. Yeni sürüm yalnızca sen “Güncelle” dediğinde indirilir; imzası ve özeti doğrulanmadan kurulmaz.</source>
        <translation>시작할 때와 6시간마다 %1의 서명된 버전 정보를 확인합니다. 새 버전은 “업데이트”를 선택할 때만 내려받으며, 서명과 체크섬이 확인되기 전에는 설치하지 않습니다.</translation>
    </message>
    <message>
        <source>Yeni sürüm: %1</source>
        <translation>새 버전: %1</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>arşiv açma</source>
        <translation>압축 풀기</translation>
    </message>
    <message>
        <source>mühür denetimi</source>
        <translation>봉인 확인</translation>
    </message>
    <message>
        <source>Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>이 계정으로는 %1 폴더에 쓸 수 없습니다. 새 버전은 다운로드 페이지에 있습니다.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>다운로드 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>버전 정보를 확인할 수 없어 업데이트하지 않았습니다.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>내려받은 파일이 손상되어 업데이트하지 않았습니다.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Kivora sürümü değil.</source>
        <translation>내려받은 패키지가 예상한 Kivora 버전이 아닙니다.</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%1).</source>
        <translation>설치 단계가 실패했습니다(%1).</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>인터넷에 연결되어 있지 않거나 서버가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>버전 정보를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WatermarkUnit</name>
    <message>
        <source>ASLI GİBİDİR</source>
        <translation>사본 인증</translation>
    </message>
    <message>
        <source>Yazı</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>TASLAK</source>
        <translation>초안</translation>
    </message>
    <message>
        <source>GİZLİDİR</source>
        <translation>대외비</translation>
    </message>
    <message>
        <source>ÖRNEKTİR</source>
        <translation>견본</translation>
    </message>
    <message>
        <source>Saydamlık</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Çapraz</source>
        <translation>대각선</translation>
    </message>
    <message>
        <source>Filigranı Ekle</source>
        <translation>워터마크 추가</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>Açmak istediğin PDF&apos;i seç (resim seçersen PDF&apos;e çevrilir)</source>
        <translation>열 PDF를 선택하세요(이미지를 고르면 PDF로 바뀝니다)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.</source>
        <translation>“%1”을(를) 열 수 없습니다. PDF가 손상되었거나 지원되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>İmza</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>“%1” belgesindeki değişiklikler kaydedilsin mi?</source>
        <translation>“%1”의 변경 사항을 저장할까요?</translation>
    </message>
    <message>
        <source>Kaydetmezsen değişikliklerin kaybolur.</source>
        <translation>저장하지 않으면 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>저장 안 함</translation>
    </message>
</context>
</TS>
