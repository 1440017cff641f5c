<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>音楽データベース提供：ACRcloud</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>サポート:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>ホームページ:</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>iTunesをクリーンアップ</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>音楽ファイルを開く</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>保存した結果を読み込む</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>重複をクリーンアップ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>The saved result could not be loaded.</source>
        <translation>保存した結果を読み込めませんでした。</translation>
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
        <source>Select Library XML File</source>
        <translation>ライブラリのXMLファイルを選択</translation>
    </message>
</context>
</TS>
