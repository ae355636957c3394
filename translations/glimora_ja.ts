<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Glimora</name>
    <message>
        <source>System / Default</source>
        <translation>システム / デフォルト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>DesktopViewport</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>モバイル</translation>
    </message>
    <message>
        <source>Selected Areas</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Selected Area</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Very tall</source>
        <translation>縦長</translation>
    </message>
    <message>
        <source>Very wide</source>
        <translation>横長</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Last Viewed</source>
        <translation>最後に表示した日</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>スマートフォン</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>タブレット</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>30日以上前</translation>
    </message>
    <message>
        <source>Older than 90 days</source>
        <translation>90日以上前</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>大きいファイル</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>最近追加した項目</translation>
    </message>
    <message>
        <source>Shopping Bag</source>
        <translation>ショッピングバッグ</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>ゲームコントローラ</translation>
    </message>
    <message>
        <source>Show as Large Grid</source>
        <translation>大きいグリッドで表示</translation>
    </message>
    <message>
        <source>Show as Grid</source>
        <translation>グリッドで表示</translation>
    </message>
    <message>
        <source>Show as List</source>
        <translation>リストで表示</translation>
    </message>
    <message>
        <source>With Captures</source>
        <translation>キャプチャあり</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Recently Active</source>
        <translation>最近アクティブ</translation>
    </message>
    <message>
        <source>Most Captures</source>
        <translation>キャプチャの多い順</translation>
    </message>
    <message>
        <source>Least Captures</source>
        <translation>キャプチャの少ない順</translation>
    </message>
    <message>
        <source>Unorganised</source>
        <translation>未整理</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>それ以前</translation>
    </message>
    <message>
        <source>“%@” couldn’t be renamed.</source>
        <translation>“%@”の名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved.</source>
        <translation>“%@”を移動できませんでした。</translation>
    </message>
    <message>
        <source>The folder “%@” couldn’t be created.</source>
        <translation>フォルダ“%@”を作成できませんでした。</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved to the Trash.</source>
        <translation>“%@”をゴミ箱に移動できませんでした。</translation>
    </message>
    <message>
        <source>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</source>
        <translation>フォルダ“%@”が見つかりません。移動、名前の変更、または削除された可能性があります。</translation>
    </message>
    <message>
        <source>“%@” is not a folder.</source>
        <translation>“%@”はフォルダではありません。</translation>
    </message>
    <message>
        <source>Glimora Pro doesn’t have permission to read “%@”.</source>
        <translation>Glimora Pro には“%@”を読み取る権限がありません。</translation>
    </message>
    <message>
        <source>Move to Project</source>
        <translation>プロジェクトに移動</translation>
    </message>
    <message>
        <source>Add to Collection</source>
        <translation>コレクションに追加</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>タグを追加</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>source domain is %@</source>
        <translation>ソースドメインが %@</translation>
    </message>
    <message>
        <source>source domain contains %@</source>
        <translation>ソースドメインに %@ を含む</translation>
    </message>
    <message>
        <source>source is Desktop Screenshots</source>
        <translation>ソースがデスクトップのスクリーンショット</translation>
    </message>
    <message>
        <source>file format is %@</source>
        <translation>ファイル形式が %@</translation>
    </message>
    <message>
        <source>orientation is %@</source>
        <translation>向きが %@</translation>
    </message>
    <message numerus="yes">
        <source>file size is greater than %lld MB</source>
        <translation>
            <numerusform>ファイルサイズが %lld MB より大きい</numerusform>
        </translation>
    </message>
    <message>
        <source>Source domain is</source>
        <translation>ソースドメインが次と一致</translation>
    </message>
    <message>
        <source>Source domain contains</source>
        <translation>ソースドメインが次を含む</translation>
    </message>
    <message>
        <source>Source is Desktop Screenshots</source>
        <translation>ソースがデスクトップのスクリーンショット</translation>
    </message>
    <message>
        <source>File format is</source>
        <translation>ファイル形式が次と一致</translation>
    </message>
    <message>
        <source>Orientation is</source>
        <translation>向きが次と一致</translation>
    </message>
    <message>
        <source>File size is greater than</source>
        <translation>ファイルサイズが次より大きい</translation>
    </message>
    <message>
        <source>DesktopFolder</source>
        <translation>デスクトップ</translation>
    </message>
    <message numerus="yes">
        <source>%lld captures</source>
        <translation>
            <numerusform>%lld 件のキャプチャ</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose your Glimora folder</source>
        <translation>Glimora フォルダを選択</translation>
    </message>
    <message>
        <source>Select the folder where the Glimora extension saves your screenshots.</source>
        <translation>Glimora 拡張機能がスクリーンショットを保存するフォルダを選択してください。</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>このフォルダを使用</translation>
    </message>
    <message>
        <source>Desktop Screenshots</source>
        <translation>デスクトップのスクリーンショット</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>不明なソース</translation>
    </message>
    <message>
        <source>Choose your Desktop folder</source>
        <translation>デスクトップフォルダを選択</translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation>Glimora Pro がスクリーンショットを見つけられるように、デスクトップを選択してください。ファイルが移動または変更されることはありません。</translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation>デスクトップを接続</translation>
    </message>
    <message numerus="yes">
        <source>%lld new screenshots</source>
        <translation>
            <numerusform>%lld 件の新しいスクリーンショット</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation>先に Glimora フォルダを選択してください。</translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation>%@を Glimora フォルダに移動しました。</translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation>%@をゴミ箱に移動しました。</translation>
    </message>
    <message numerus="yes">
        <source>%lld files</source>
        <translation>
            <numerusform>%lld 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation>Glimora フォルダ</translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation>すべてのキャプチャ</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>最近の項目</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>スマート</translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation>Glimora フォルダ内のすべてのスクリーンショットと PDF。</translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation>過去 7 日間のキャプチャ。</translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation>スターを付けたキャプチャ。</translation>
    </message>
    <message numerus="yes">
        <source>%lld Projects</source>
        <translation>
            <numerusform>%lld 件のプロジェクト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, %lld captures</source>
        <translation>
            <numerusform>%@、%lld 件のキャプチャ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld Collections</source>
        <translation>
            <numerusform>%lld 件のコレクション</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld</source>
        <translation>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation>すべて最新の状態です</translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation>フォルダ“%@”はリンクであるか、Glimora フォルダの外にあります。</translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation>フォルダ“%@”内のキャプチャ。</translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation>デスクトップ上のスクリーンショットを元の場所のままインデックスしています。何も移動されていません。</translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation>Glimora Pro はこのフォルダを開けなくなりました。</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation>デスクトップを接続すると、そこに保存されたスクリーンショットを見つけられます。</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation>まだプロジェクトに入っていない、すべてのソースのキャプチャ。</translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation>ファイルの内容がバイト単位で完全に一致するキャプチャ。</translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation>見直す価値のあるキャプチャ。ここで勝手に削除されるものはありません。</translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation>キャプチャの取得元。</translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation>Glimora に任せた整理。</translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation>接続したデスクトップで見つかったスクリーンショット。</translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation>取得元が記録されていないキャプチャ。</translation>
    </message>
    <message>
        <source>Captures from %@.</source>
        <translation>%@ からのキャプチャ。</translation>
    </message>
    <message>
        <source>Glimora Pro</source>
        <translation>Glimora Pro</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation>%@、%@</translation>
    </message>
    <message>
        <source>No matching captures</source>
        <translation>一致するキャプチャはありません</translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation>%@を移動しました</translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation>%@をコレクションに追加しました</translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation>%@にタグを追加しました</translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation>%@をお気に入りに追加しました</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation>Glimora Pro はライブラリを最後まで読み込めなかったため、このルールに一致するキャプチャの数がわかりません。ライブラリの読み込みが完了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation>Glimora Pro は現在デスクトップを読み取れないため、このルールに一致するスクリーンショットの数がわかりません。デスクトップを再接続してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation>“%@”を“%@”に移動できませんでした：%@</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation>プレビュー：%@</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation>キャプチャ、プロジェクト、タグ</translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation>キャプチャを検索</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation>ヒントを閉じる</translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation>スマートツール</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation>%@ ファイル</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>プレビューなし</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation>匿名の利用集計</translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation>どの機能が使われたかを 1 日ごとに集計したものです。スクリーンショット、ファイル、個人的なコンテンツは非公開のままです。</translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation>利用統計を共有</translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation>Glimora の使われ方の推移を把握するのに役立ちます。この統計には、このインストールを表すランダムな識別子が含まれます。</translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation>共有される内容</translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation>Glimora Pro %@ を利用できます</translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation>現在のバージョンは %@ です。新機能とインストール方法はリリースページで確認できます。</translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation>Glimora Pro は最新です</translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation>バージョン %@ が利用可能な最新バージョンです。</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>View Release</source>
        <translation>リリースを表示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation>リリース通知にはすべて署名があり、Glimora Pro は表示する前に署名を確認します。自動でダウンロードやインストールが行われることはありません。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>新規プロジェクト…</translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation>新規コレクション…</translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation>キャプチャを検索…</translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation>ライブラリを再スキャン</translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation>Glimora フォルダをファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation>Glimora フォルダを選択…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation>見つかったスクリーンショット</translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation>再接続が必要</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation>スクリーンショットはデスクトップに残ります。接続を解除すると、フォルダの登録が解除されるだけです。ファイルの移動、名前の変更、削除は行われず、タグとメモも保持されます。</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation>デスクトップを接続すると、そこに保存されたスクリーンショットを見つけられます。Glimora Pro はファイルを元の場所のままインデックスします。</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>接続解除</translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation>デスクトップを接続…</translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation>Glimora フォルダ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>フォルダが選択されていません</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>ゴミ箱に移動…</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>プロジェクトを削除</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>コレクションを削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>“%@”をゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation>ファイルはファイルマネージャーのゴミ箱に移動されます。ゴミ箱から元に戻すことができます。</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>%@をゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation>ファイルはファイルマネージャーのゴミ箱に移動されます。ゴミ箱から元に戻すことができます。</translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation>タグを追加</translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation>%@にタグを追加</translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation>タグは Glimora Pro に保存されます。ファイル自体は変更されません。</translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation>プロジェクトを削除しますか？</translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation>このプロジェクトは空です。削除すると、Glimora Pro からプロジェクトが取り除かれます。</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>“%@”を削除しますか？</translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation>削除されるのはコレクションだけです。キャプチャはライブラリに残り、ファイルは変更されません。</translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation>キャプチャの名前を変更</translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation>ディスク上のファイル名が変更されます。拡張子は変わりません。</translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation>このビルドのアップデート署名鍵は使用できません。</translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation>アップデータが起動していません。</translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation>アップデートフィードのアドレスが安全な https アドレスではありません。</translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation>アップデートフィードが安全でないアドレスにリダイレクトされました。</translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation>アップデートフィードのサイズが想定を超えています。</translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation>アップデートフィードから時間内に応答がありませんでした。</translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation>アップデートフィードを読み込めませんでした（HTTP ステータス %@）。</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation>アップデートフィードを読み込めませんでした：%@</translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation>このビルドのバージョン番号は比較できません。</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>アップデートフィードを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation>アップデートフィードがこのアプリの鍵で署名されていません。</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>フォルダを変更…</translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation>インデックス済みのキャプチャ</translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation>最終スキャン</translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation>Glimora Pro を開いている間、新しいスクリーンショットは自動的に取り込まれます。</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation>初回ガイド</translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation>初回ガイドをリセット…</translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation>ようこそ画面と Glimora フォルダの検出をもう一度表示します。</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>設定を閉じる</translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation>設定 (Ctrl+,)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation>キャプチャはこのコンピュータに保存され、アップロードされることはありません。</translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation>初回ガイドをもう一度表示しますか？</translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation>ファイルは変更されません。</translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation>初回ガイドを表示</translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation>このコンピュータのストレージ</translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation>Glimora フォルダのサイズ</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation>ディスクの空き容量</translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation>スクロールを速く保つため、サムネイルはこのコンピュータにキャッシュされます。</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>消去済み</translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation>サムネイルキャッシュを消去</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Glimora folder unavailable</source>
        <translation>Glimora フォルダを使用できません</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Reconnect Glimora Folder</source>
        <translation>Glimora フォルダを再接続</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation>新規プロジェクト (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation>すべてのプロジェクト</translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation>Glimora 内のフォルダは自動的にプロジェクトになります。</translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation>デスクトップをファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation>デスクトップの接続を解除</translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation>アイコンとカラーを編集…</translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation>プロジェクトを削除…</translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation>Glimora は機能の使われ方を、匿名の 1 日ごとの集計として記録します。この記録は「設定」→「プライバシー」でオフにできます。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation>%@を索引済み</translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation>Glimora で %@ を使用中</translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation>このコンピュータの空き容量 %@</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>スキャン中…</translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation>Glimora の改善にご協力ください</translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation>Glimora の使い方を共有して、改善にご協力ください。スクリーンショット、ファイル、個人的なコンテンツは非公開のままです。</translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation>任意です。いつでも変更できます。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation>統計を共有</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld 項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>例</translation>
    </message>
    <message>
        <source>Your captures, organised</source>
        <translation>キャプチャをすっきり整理</translation>
    </message>
    <message>
        <source>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</source>
        <translation>Glimora 拡張機能がスクリーンショットをプロジェクトフォルダに保存し、Glimora Pro がそれを検索できるビジュアルライブラリにまとめます。</translation>
    </message>
    <message>
        <source>Welcome to Glimora Pro</source>
        <translation>Glimora Pro へようこそ</translation>
    </message>
    <message>
        <source>Choose where Glimora lives</source>
        <translation>Glimora の置き場所を選ぶ</translation>
    </message>
    <message>
        <source>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</source>
        <translation>Glimora には、キャプチャを保存して整理するフォルダがひとつ必要です。どのフォルダにするかはあなたが選べます。通常は Chrome 拡張機能の保存先である Downloads / Glimora です。</translation>
    </message>
    <message>
        <source>Choose Glimora Folder</source>
        <translation>Glimora フォルダを選択</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <translation>あとから設定で変更できます。</translation>
    </message>
    <message>
        <source>Available after you choose your Glimora folder.</source>
        <translation>Glimora フォルダを選択すると使えるようになります。</translation>
    </message>
    <message>
        <source>Nothing indexed yet</source>
        <translation>まだ何もインデックスされていません</translation>
    </message>
    <message>
        <source>Search your captures…</source>
        <translation>キャプチャを検索…</translation>
    </message>
    <message>
        <source>Your captures deserve better.</source>
        <translation>キャプチャに、もっといい居場所を。</translation>
    </message>
    <message>
        <source>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</source>
        <translation>スクリーンショットや資料、インスピレーションが、ダウンロードやデスクトップに埋もれてしまわないように。</translation>
    </message>
    <message>
        <source>Everything you capture. One place.</source>
        <translation>キャプチャしたすべてを、ひとつの場所に。</translation>
    </message>
    <message>
        <source>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</source>
        <translation>Chrome でキャプチャすれば、Glimora がすべてをまとめておくので、数秒で見つけ出せます。</translation>
    </message>
    <message>
        <source>Your files stay yours.</source>
        <translation>ファイルは、あなたのもの。</translation>
    </message>
    <message>
        <source>Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.</source>
        <translation>ライブラリはこのコンピュータに保存されます。Glimora がキャプチャをアップロードすることはできません。使うフォルダはあなたが選びます。</translation>
    </message>
    <message numerus="yes">
        <source>Step %lld of %lld</source>
        <translation>
            <numerusform>ステップ %lld/%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads / Glimora</source>
        <translation>Downloads / Glimora</translation>
    </message>
    <message>
        <source>Where the Chrome extension usually saves. Choose it below, or pick another folder.</source>
        <translation>Chrome 拡張機能の通常の保存先です。下のボタンでこのフォルダか、別のフォルダを選んでください。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to Glimora Pro, step %lld of %lld</source>
        <translation>
            <numerusform>Glimora Pro へようこそ、ステップ %lld/%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to %@ (⌘[)</source>
        <translation>%@に戻る（Ctrl+[）</translation>
    </message>
    <message>
        <source>No captures</source>
        <translation>キャプチャはありません</translation>
    </message>
    <message>
        <source>Screenshots saved by the Glimora extension will appear here.</source>
        <translation>Glimora 拡張機能で保存したスクリーンショットがここに表示されます。</translation>
    </message>
    <message>
        <source>“%@” is empty</source>
        <translation>「%@」は空です</translation>
    </message>
    <message>
        <source>Move captures here, or save screenshots from the Glimora extension into this folder.</source>
        <translation>キャプチャをここに移動するか、Glimora 拡張機能のスクリーンショットをこのフォルダに保存してください。</translation>
    </message>
    <message>
        <source>This Collection is empty</source>
        <translation>このコレクションは空です</translation>
    </message>
    <message>
        <source>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</source>
        <translation>コレクションの一覧でキャプチャを「%@」にドラッグするか、インスペクタの「コレクションに追加」を使ってください。</translation>
    </message>
    <message>
        <source>Everything is in a Project</source>
        <translation>すべてプロジェクトに入っています</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet show up here, from every source.</source>
        <translation>まだプロジェクトに入っていないキャプチャが、ソースを問わずここに表示されます。</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>確認するものはありません</translation>
    </message>
    <message>
        <source>No captures match this filter. Glimora Pro never removes anything for you.</source>
        <translation>このフィルタに一致するキャプチャはありません。Glimora Pro が勝手に削除することはありません。</translation>
    </message>
    <message>
        <source>Nothing from %@</source>
        <translation>%@ からの項目はありません</translation>
    </message>
    <message>
        <source>Captures from this source will appear here.</source>
        <translation>このソースのキャプチャがここに表示されます。</translation>
    </message>
    <message>
        <source>No recent captures</source>
        <translation>最近のキャプチャはありません</translation>
    </message>
    <message>
        <source>Captures from the last 7 days appear here.</source>
        <translation>過去 7 日間のキャプチャがここに表示されます。</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>お気に入りはまだありません</translation>
    </message>
    <message>
        <source>Star a capture to find it here quickly.</source>
        <translation>キャプチャにスターを付けると、ここですぐに見つかります。</translation>
    </message>
    <message>
        <source>Indexing your captures…</source>
        <translation>キャプチャをインデックス中…</translation>
    </message>
    <message>
        <source>No captures yet</source>
        <translation>キャプチャはまだありません</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>No captures match your search.</source>
        <translation>検索に一致するキャプチャはありません。</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>表示するものはありません</translation>
    </message>
    <message>
        <source>No captures match the “%@” filter.</source>
        <translation>「%@」フィルタに一致するキャプチャはありません。</translation>
    </message>
    <message>
        <source>All Collections</source>
        <translation>すべてのコレクション</translation>
    </message>
    <message>
        <source>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</source>
        <translation>デスクトップで新しいスクリーンショットを探します。この画面を開いている間は Glimora Pro も自動で確認します。</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>新規コレクション</translation>
    </message>
    <message>
        <source>New Collection (⌥⌘N)</source>
        <translation>新規コレクション（Ctrl+Alt+N）</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再チェック</translation>
    </message>
    <message>
        <source>Compare your captures again</source>
        <translation>キャプチャをもう一度比較します</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>新規ルール</translation>
    </message>
    <message>
        <source>Write a new rule</source>
        <translation>新しいルールを作成</translation>
    </message>
    <message>
        <source>Looking for screenshots…</source>
        <translation>スクリーンショットを探しています…</translation>
    </message>
    <message>
        <source>Show Glimora Folder</source>
        <translation>Glimora フォルダを表示</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Any Time</source>
        <translation>すべての期間</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Any Shape</source>
        <translation>すべての形</translation>
    </message>
    <message>
        <source>DESKTOP SCREENSHOTS</source>
        <translation>デスクトップのスクリーンショット</translation>
    </message>
    <message>
        <source>Organise your Desktop screenshots</source>
        <translation>デスクトップのスクリーンショットを整理</translation>
    </message>
    <message>
        <source>Connect your Desktop and Glimora Pro will find screenshots created by macOS without moving or changing them.</source>
        <translation>デスクトップを接続すると、Glimora Pro がそこに保存されたスクリーンショットを移動も変更もせずに見つけます。</translation>
    </message>
    <message>
        <source>Found for you</source>
        <translation>自動で見つかります</translation>
    </message>
    <message>
        <source>Glimora Pro finds them, whatever they are named.</source>
        <translation>名前が何であっても Glimora Pro が見つけます。</translation>
    </message>
    <message>
        <source>Organised</source>
        <translation>整理して管理</translation>
    </message>
    <message>
        <source>Tag them, add notes and group them in Collections.</source>
        <translation>タグやメモを付けて、コレクションにまとめられます。</translation>
    </message>
    <message>
        <source>Yours to move</source>
        <translation>移動はいつでも</translation>
    </message>
    <message>
        <source>Move them into projects when you are ready.</source>
        <translation>準備ができたらプロジェクトに移動できます。</translation>
    </message>
    <message>
        <source>Desktop folder unavailable</source>
        <translation>デスクトップフォルダを利用できません</translation>
    </message>
    <message>
        <source>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</source>
        <translation>スクリーンショットはそのままです。Glimora Pro は何も移動・変更していません。</translation>
    </message>
    <message>
        <source>Reconnect Desktop</source>
        <translation>デスクトップを再接続</translation>
    </message>
    <message>
        <source>No Desktop screenshots yet</source>
        <translation>デスクトップのスクリーンショットはまだありません</translation>
    </message>
    <message>
        <source>Screenshots created on your Mac will appear here when Glimora Pro finds them.</source>
        <translation>デスクトップに保存されたスクリーンショットは、Glimora Pro が見つけるとここに表示されます。</translation>
    </message>
    <message>
        <source>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</source>
        <translation>“%@”は通常の PNG、JPEG、PDF ファイルではないため、開きませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Collection</source>
        <translation>
            <numerusform>%lld 件のキャプチャをコレクションに追加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Favorites</source>
        <translation>
            <numerusform>%lld 件のキャプチャをお気に入りから削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Favorites</source>
        <translation>
            <numerusform>%lld 件のキャプチャをお気に入りに追加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add Tag to %lld Captures…</source>
        <translation>
            <numerusform>%lld 件のキャプチャにタグを追加…</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Tag…</source>
        <translation>タグを追加…</translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Collection</source>
        <translation>
            <numerusform>%lld 件のキャプチャをコレクションから削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Collection</source>
        <translation>コレクションから削除</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>ファイルパスをコピー</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Trash…</source>
        <translation>
            <numerusform>%lld 件のキャプチャをゴミ箱に入れる…</numerusform>
        </translation>
    </message>
    <message>
        <source>%@, %@, %@</source>
        <translation>%@、%@、%@</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>その他の操作</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>キャプチャ日時</translation>
    </message>
    <message>
        <source>Glimora Folder (No Project)</source>
        <translation>Glimora フォルダ（プロジェクトなし）</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Project</source>
        <translation>
            <numerusform>%lld 件のキャプチャをプロジェクトに移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Build your own library</source>
        <translation>自分だけのライブラリを作る</translation>
    </message>
    <message>
        <source>Collections let you organise captures around anything you want, without moving the original files.</source>
        <translation>コレクションを使えば、元のファイルを移動せずに、好きなテーマでキャプチャを整理できます。</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>集める</translation>
    </message>
    <message>
        <source>Group screenshots around projects, ideas or inspiration.</source>
        <translation>スクリーンショットをプロジェクト、アイデア、インスピレーションごとにまとめます。</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>組み合わせる</translation>
    </message>
    <message>
        <source>The same capture can live in more than one Collection.</source>
        <translation>同じキャプチャを複数のコレクションに入れられます。</translation>
    </message>
    <message>
        <source>Organise your way</source>
        <translation>自分流に整理</translation>
    </message>
    <message>
        <source>Drag captures into Collections or add several at once.</source>
        <translation>キャプチャをコレクションにドラッグするか、まとめて追加できます。</translation>
    </message>
    <message>
        <source>Create your first Collection</source>
        <translation>最初のコレクションを作成</translation>
    </message>
    <message>
        <source>Organise captures into Projects</source>
        <translation>キャプチャをプロジェクトで整理</translation>
    </message>
    <message>
        <source>Projects are folders inside your Glimora folder. Create one here or add a folder in Finder and Glimora keeps everything in sync.</source>
        <translation>プロジェクトは Glimora フォルダ内のフォルダです。ここで作成するか、ファイルマネージャでフォルダを追加すると、Glimora がすべてを同期します。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Create a Project and Glimora creates the folder for you.</source>
        <translation>プロジェクトを作成すると、Glimora がフォルダを作ります。</translation>
    </message>
    <message>
        <source>Stay in sync</source>
        <translation>常に同期</translation>
    </message>
    <message>
        <source>Folders inside Glimora automatically become Projects.</source>
        <translation>Glimora 内のフォルダは自動的にプロジェクトになります。</translation>
    </message>
    <message>
        <source>Move naturally</source>
        <translation>自然に移動</translation>
    </message>
    <message>
        <source>Drag captures between Projects and the original files move with them.</source>
        <translation>キャプチャをプロジェクト間でドラッグすると、元のファイルも一緒に移動します。</translation>
    </message>
    <message>
        <source>Create your first Project</source>
        <translation>最初のプロジェクトを作成</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies changed after the duplicate check and were not moved to the Trash.</source>
        <translation>
            <numerusform>%lld 個のコピーが重複チェック後に変更されたため、ゴミ箱に移動しませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Other options for this group</source>
        <translation>このグループのその他のオプション</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Extras to Trash</source>
        <translation>
            <numerusform>余分なコピー %lld 個をゴミ箱に移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Extra to Trash</source>
        <translation>余分なコピーをゴミ箱に移動</translation>
    </message>
    <message numerus="yes">
        <source>%lld identical copies</source>
        <translation>
            <numerusform>同一のコピー %lld 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ each</source>
        <translation>各 %@</translation>
    </message>
    <message>
        <source>%@ could be freed</source>
        <translation>%@ を解放できます</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>フォルダで表示</translation>
    </message>
    <message>
        <source>Keep This</source>
        <translation>これを残す</translation>
    </message>
    <message>
        <source>Keeping</source>
        <translation>残す予定</translation>
    </message>
    <message>
        <source>Move All to Trash…</source>
        <translation>すべてゴミ箱に移動…</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>すべてゴミ箱に移動</translation>
    </message>
    <message numerus="yes">
        <source>Move all %lld copies to the Trash?</source>
        <translation>
            <numerusform>%lld 個のコピーをすべてゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.</source>
        <translation>このキャプチャのコピーをすべて削除し、1 つも残しません。コピーはゴミ箱に入るので、ファイルマネージャーから元に戻せます。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Captured %@</source>
        <translation>%@に取得</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>移動…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy %@</source>
        <translation>%@をコピー</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Auto (%@)</source>
        <translation>自動（%@）</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>%@ captures selected</source>
        <translation>%@ 件のキャプチャを選択中</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Add notes…</source>
        <translation>メモを追加…</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>ダブルクリックで開く</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Comparing your captures…</source>
        <translation>キャプチャを比較しています…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>重複は見つかりませんでした</translation>
    </message>
    <message>
        <source>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</source>
        <translation>Glimora Pro はファイルそのものを比較するため、完全に同じコピーだけが対象です。同じページのキャプチャが 2 つあっても重複ではありません。</translation>
    </message>
    <message>
        <source>When</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>すべての期間</translation>
    </message>
    <message>
        <source>Show only captures from this period</source>
        <translation>この期間のキャプチャだけを表示</translation>
    </message>
    <message>
        <source>Any shape</source>
        <translation>すべての形</translation>
    </message>
    <message>
        <source>Show only captures with this orientation</source>
        <translation>この向きのキャプチャだけを表示</translation>
    </message>
    <message>
        <source>No sources yet</source>
        <translation>ソースはまだありません</translation>
    </message>
    <message>
        <source>When Glimora Pro knows where a capture came from, it appears here grouped by website.</source>
        <translation>キャプチャの取得元がわかると、ここにウェブサイトごとにまとめて表示されます。</translation>
    </message>
    <message>
        <source>No sources match your search.</source>
        <translation>検索に一致するソースはありません。</translation>
    </message>
    <message>
        <source>Preview of %@</source>
        <translation>%@のプレビュー</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>ソース URL</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>ビューポート</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>ブラウザで開く</translation>
    </message>
    <message>
        <source>Open source URL in browser</source>
        <translation>ソース URL をブラウザで開く</translation>
    </message>
    <message>
        <source>Remove tag %@</source>
        <translation>タグ %@ を削除</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>タグを追加</translation>
    </message>
    <message>
        <source>Type a tag and press Return</source>
        <translation>タグを入力して Return キーを押します</translation>
    </message>
    <message>
        <source>No Capture Selected</source>
        <translation>キャプチャが選択されていません</translation>
    </message>
    <message>
        <source>Select a capture to see a larger preview and its details.</source>
        <translation>キャプチャを選択すると、大きなプレビューと詳細が表示されます。</translation>
    </message>
    <message>
        <source>Glimora Pro files new captures for you. Rules never delete anything.</source>
        <translation>Glimora Pro が新しいキャプチャを自動で整理します。ルールが何かを削除することはありません。</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Quillabe</source>
        <translation>Quillabe</translation>
    </message>
    <message>
        <source>quillabe.com</source>
        <translation>quillabe.com</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>TagExample</source>
        <translation>インスピレーション</translation>
    </message>
    <message>
        <source>No Projects yet</source>
        <translation>プロジェクトはまだありません</translation>
    </message>
    <message>
        <source>No Collections yet</source>
        <translation>コレクションはまだありません</translation>
    </message>
    <message>
        <source>When %@, %@.</source>
        <translation>条件: %@、アクション: %@。</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>新規ルール</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>ルールを編集</translation>
    </message>
    <message>
        <source>Create Rule</source>
        <translation>ルールを作成</translation>
    </message>
    <message>
        <source>Save Rule</source>
        <translation>ルールを保存</translation>
    </message>
    <message>
        <source>Checking existing captures…</source>
        <translation>既存のキャプチャを確認しています…</translation>
    </message>
    <message>
        <source>Future only</source>
        <translation>今後のみ</translation>
    </message>
    <message>
        <source>Existing + future</source>
        <translation>既存 + 今後</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>When %@</source>
        <translation>条件: %@</translation>
    </message>
    <message>
        <source>Turn this rule off</source>
        <translation>このルールをオフにする</translation>
    </message>
    <message>
        <source>Turn this rule on</source>
        <translation>このルールをオンにする</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>ルールを削除</translation>
    </message>
    <message>
        <source>Only the rule is deleted. Captures it has already filed stay where they are.</source>
        <translation>削除されるのはルールだけです。ルールですでに整理されたキャプチャはそのまま残ります。</translation>
    </message>
    <message>
        <source>Existing and future captures</source>
        <translation>既存と今後のキャプチャ</translation>
    </message>
    <message>
        <source>Apply this rule to the %@ already in your library, and to future captures that match.</source>
        <translation>ライブラリにすでにある%@と、今後一致するキャプチャにこのルールを適用します。</translation>
    </message>
    <message numerus="yes">
        <source>%lld matching captures</source>
        <translation>
            <numerusform>一致する %lld 件のキャプチャ</numerusform>
        </translation>
    </message>
    <message>
        <source>Future captures only</source>
        <translation>今後のキャプチャのみ</translation>
    </message>
    <message>
        <source>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</source>
        <translation>既存のライブラリは変更しません。今後一致する新しいキャプチャにのみこのルールを適用します。</translation>
    </message>
    <message>
        <source>Apply this rule?</source>
        <translation>このルールを適用しますか？</translation>
    </message>
    <message>
        <source>This rule matches %@.</source>
        <translation>このルールは%@に一致します。</translation>
    </message>
    <message numerus="yes">
        <source>%lld existing captures</source>
        <translation>
            <numerusform>既存の %lld 件のキャプチャ</numerusform>
        </translation>
    </message>
    <message>
        <source>No rules yet</source>
        <translation>ルールはまだありません</translation>
    </message>
    <message>
        <source>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</source>
        <translation>ルールは新しいキャプチャを自動で整理します。キャプチャが条件に当てはまると、Glimora Pro がそれを整理します。ルールが何かを削除することはありません。</translation>
    </message>
    <message>
        <source>Create a Rule</source>
        <translation>ルールを作成</translation>
    </message>
    <message>
        <source>No Collections yet.</source>
        <translation>コレクションはまだありません。</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld captures to</source>
        <translation>
            <numerusform>%lld 件のキャプチャの追加先</numerusform>
        </translation>
    </message>
    <message>
        <source>Open “%@”</source>
        <translation>“%@”を開く</translation>
    </message>
    <message>
        <source>Remove from “%@”</source>
        <translation>“%@”から取り除く</translation>
    </message>
    <message>
        <source>Remove from %@</source>
        <translation>%@から取り除く</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>コレクション名</translation>
    </message>
    <message>
        <source>e.g. Website Inspiration</source>
        <translation>例：Webサイトのアイデア</translation>
    </message>
    <message>
        <source>No Collections match your search.</source>
        <translation>検索に一致するコレクションはありません。</translation>
    </message>
    <message>
        <source>Delete Collection…</source>
        <translation>コレクションを削除…</translation>
    </message>
    <message>
        <source>Keep captures</source>
        <translation>キャプチャを残す</translation>
    </message>
    <message>
        <source>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</source>
        <translation>すべてのキャプチャをメインの Glimora フォルダに戻します。Glimora Pro では「未整理」に表示されます。</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Delete captures too</source>
        <translation>キャプチャも削除</translation>
    </message>
    <message>
        <source>Delete this project and all captures inside it.</source>
        <translation>このプロジェクトと、その中のすべてのキャプチャを削除します。</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Trash, recoverable in Finder</source>
        <translation>ゴミ箱（ファイルマネージャから復元できます）</translation>
    </message>
    <message>
        <source>Choose what should happen to the %@ inside “%@”.</source>
        <translation>「%2$@」内の %1$@をどうするか選んでください。</translation>
    </message>
    <message>
        <source>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</source>
        <translation>「%@」には Glimora が管理しない %@も含まれています。これらには一切手を加えないため、削除するまでフォルダは残ります。</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>e.g. Client Work</source>
        <translation>例：クライアントワーク</translation>
    </message>
    <message>
        <source>No Projects match your search.</source>
        <translation>検索に一致するプロジェクトはありません。</translation>
    </message>
    <message>
        <source>No Projects match this filter.</source>
        <translation>このフィルタに一致するプロジェクトはありません。</translation>
    </message>
    <message>
        <source>Moving captures to the Trash… %@ of %@</source>
        <translation>キャプチャをゴミ箱に移動中… %@ / %@</translation>
    </message>
    <message>
        <source>Moving captures to your Glimora folder… %@ of %@</source>
        <translation>キャプチャを Glimora フォルダに移動中… %@ / %@</translation>
    </message>
    <message>
        <source>“%@” is still being deleted. You can delete this project once that has finished.</source>
        <translation>「%@」はまだ削除中です。完了したら、このプロジェクトを削除できます。</translation>
    </message>
    <message>
        <source>“%@” could not be opened: no application answered.</source>
        <translation>「%@」を開けませんでした：応答するアプリケーションがありません。</translation>
    </message>
    <message>
        <source>“%@” could not be revealed in Finder: no file manager answered.</source>
        <translation>「%@」をファイルマネージャーで表示できませんでした：応答するファイルマネージャーがありません。</translation>
    </message>
    <message numerus="yes">
        <source>Open %lld captures?</source>
        <translation>
            <numerusform>%lld 件のキャプチャを開きますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one opens in its own window of its default application.</source>
        <translation>それぞれが既定のアプリケーションの個別のウインドウで開きます。</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a name without line breaks, control characters or invisible formatting characters.</source>
        <translation>改行、制御文字、不可視の書式文字を含まない名前を入力してください。</translation>
    </message>
    <message>
        <source>This name is too long. Please enter a shorter name.</source>
        <translation>この名前は長すぎます。短い名前を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a name that doesn’t start with “.”.</source>
        <translation>「.」で始まらない名前を入力してください。</translation>
    </message>
    <message>
        <source>Notes can hold up to %@ characters. The rest was left out.</source>
        <translation>メモには最大 %@ 文字まで入力できます。残りは省かれました。</translation>
    </message>
    <message>
        <source>Tags can hold up to %@ characters. The rest was left out.</source>
        <translation>タグには最大 %@ 文字まで入力できます。残りは省かれました。</translation>
    </message>
    <message>
        <source>Your library could not be read</source>
        <translation>ライブラリを読み込めませんでした</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish scanning your library folder. Your files are untouched.</source>
        <translation>Glimora Pro はライブラリフォルダのスキャンを完了できませんでした。ファイルには手を加えていません。</translation>
    </message>
    <message>
        <source>Moving captures… %@ of %@</source>
        <translation>キャプチャを移動中… %@ / %@</translation>
    </message>
    <message>
        <source>“%@” was deleted before the captures could be moved into it.</source>
        <translation>キャプチャを移動する前に「%@」は削除されました。</translation>
    </message>
    <message>
        <source>Captures are still being moved. You can delete this project once that has finished.</source>
        <translation>キャプチャを移動中です。完了すると、このプロジェクトを削除できます。</translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>キャプチャを「%@」に移動中に Glimora Pro が終了しました。%lld 件（全 %lld 件）を移動し、残りは元の場所にあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</source>
        <translation>
            <numerusform>ルール「%@」がキャプチャを「%@」に移動中に Glimora Pro が終了しました。%lld 件（全 %lld 件）を移動しました。残りはこのルールが今から移動します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>キャプチャをゴミ箱に移動中に Glimora Pro が終了しました。%lld 件（全 %lld 件）を移動し、残りは元の場所にあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</source>
        <translation>
            <numerusform>プロジェクト「%@」を削除中に Glimora Pro が終了しました。キャプチャ %lld 件（全 %lld 件）をプロジェクトの外に移動し、残りはプロジェクトに残っています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</source>
        <translation>Glimora Pro は移動するファイルを記録できなかったため、ファイルを移動しませんでした。ディスクがいっぱいです。Glimora Pro のデータフォルダ（%@）があるディスクの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</source>
        <translation>Glimora Pro は移動するファイルを記録できなかったため、ファイルを移動しませんでした。Glimora Pro のデータフォルダ（%@）またはその中のフォルダが読み取り専用か、書き込めません。アクセス権を確認してください。</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</source>
        <translation>Glimora Pro は移動するファイルを記録できなかったため、ファイルを移動しませんでした。Glimora Pro のデータフォルダ（%@）の中で、Glimora Pro 専用のフォルダの場所にリンクまたは別のユーザのフォルダがあります。それを移動してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>TimePickerWhen</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</source>
        <translation>Glimora Pro はルールを保存できなかったため（%@）、キャプチャを移動しませんでした。空き容量を増やすか、Glimora Pro のデータフォルダのアクセス権を確認してから、ルールをもう一度保存してください。</translation>
    </message>
    <message>
        <source>Your changes could not be saved to “%@”: %@</source>
        <translation>変更を“%@”に保存できませんでした：%@</translation>
    </message>
    <message>
        <source>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</source>
        <translation>変更は Glimora Pro を開いている間は保持され、次に変更したときと終了するときに、もう一度保存を試みます。</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved to “%@” before quitting: %@</source>
        <translation>終了する前に、最近の変更を“%@”に保存できませんでした：%@</translation>
    </message>
    <message>
        <source>The changes that could not be saved are lost.</source>
        <translation>保存できなかった変更は失われます。</translation>
    </message>
</context>
</TS>
