<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CLookSample</name>
    <message>
        <source>Welcome!</source>
        <translation>ようこそ！</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Melodrix ひとつで、ミュージックライブラリをすっきり整理できます！</translation>
    </message>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>iTunes を整理</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>音楽ファイルを開く</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>重複をクリーンアップ</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>保存した結果を読み込む</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   一時停止</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   すべて修正</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  再試行</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   スキャン</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   削除</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  ホーム</translation>
    </message>
    <message>
        <source>Unrecognized Songs</source>
        <translation>認識されなかった曲</translation>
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
        <source>Library Music</source>
        <translation>ライブラリの音楽</translation>
    </message>
</context>
</TS>
