<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CBugReport</name>
    <message>
        <source>Your Name:</source>
        <translation>お名前:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>不具合報告</translation>
    </message>
    <message>
        <source>Describe the problem here.</source>
        <translation>ここに問題を記入してください。</translation>
    </message>
    <message>
        <source>Invalid email address. Please enter a correct one.</source>
        <translation>メールアドレスが正しくありません。正しいアドレスを入力してください。</translation>
    </message>
</context>
<context>
    <name>CGeneralWidget</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Fix:</source>
        <translation>修正:</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>アートワークのない曲</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>アーティストのない曲</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>アルバムのない曲</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>元のファイルがない曲</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags</source>
        <translation>曲の既存のタグを置き換える</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags with the information from the recognition service. This corrects wrong tags, but also overwrites tags you edited yourself.</source>
        <translation>曲の既存のタグを認識サービスの情報で置き換えます。誤ったタグは修正されますが、ご自分で編集したタグも上書きされます。</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>メールサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>メールサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>メールサーバーがログインを拒否しました。</translation>
    </message>
    <message>
        <source>The mail server refused the report.</source>
        <translation>メールサーバーが報告を拒否しました。</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>報告を送信できませんでした。</translation>
    </message>
    <message>
        <source>A bug report is still being sent. Please wait until it has finished.</source>
        <translation>不具合報告を送信中です。送信が終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Bug reports cannot be sent: no mail account is configured in services.conf.</source>
        <translation>不具合報告を送信できません。services.conf にメールアカウントが設定されていません。</translation>
    </message>
    <message>
        <source>Your bug report has been sent. Thank you!</source>
        <translation>不具合報告を送信しました。ありがとうございます！</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check the network connection and try again later.</source>
        <translation>アップデートを確認できませんでした。ネットワーク接続を確認して、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>You are using the newest version.</source>
        <translation>最新バージョンを使用しています。</translation>
    </message>
    <message>
        <source>The bug report could not be sent.</source>
        <translation>不具合報告を送信できませんでした。</translation>
    </message>
    <message>
        <source>The bug report could not be sent. Would you like to send it by email yourself?</source>
        <translation>不具合報告を送信できませんでした。ご自分でメールで送信しますか？</translation>
    </message>
    <message>
        <source>A new version of %1 is available.
Current version: %2
New version: %3

Would you like to update?</source>
        <translation>%1 の新しいバージョンがあります。
現在のバージョン: %2
新しいバージョン: %3

アップデートしますか？</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update service is configured in services.conf.</source>
        <translation>アップデートを確認できません: services.conf にアップデートサービスが設定されていません。</translation>
    </message>
</context>
<context>
    <name>CNetWidget</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>プロキシの種類:</translation>
    </message>
    <message>
        <source>Proxy host:</source>
        <translation>プロキシホスト:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>プロキシポート:</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>プロキシユーザー名:</translation>
    </message>
    <message>
        <source>Proxy password:</source>
        <translation>プロキシパスワード:</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>CUpdateWidget</name>
    <message>
        <source>Update every day</source>
        <translation>毎日確認</translation>
    </message>
    <message>
        <source>Update every week</source>
        <translation>毎週確認</translation>
    </message>
    <message>
        <source>Update every month</source>
        <translation>毎月確認</translation>
    </message>
    <message>
        <source>Check for updates automatically.</source>
        <translation>アップデートを自動的に確認する</translation>
    </message>
    <message>
        <source>Number of days between update checks (at least 1)</source>
        <translation>アップデートを確認する間隔の日数（1 以上）</translation>
    </message>
</context>
<context>
    <name>WhatsNew</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
</TS>
