<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CFixAllPass</name>
    <message>
        <source>Online identification is not configured. Add the recognition service to services.conf in the application data folder.</source>
        <translation>オンライン識別が設定されていません。アプリケーションデータフォルダーの services.conf に認識サービスを追加してください。</translation>
    </message>
</context>
</TS>
