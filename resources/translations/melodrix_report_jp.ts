<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>認識できない曲</translation>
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
        <source>Song title</source>
        <translation>曲名</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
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
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>おめでとうございます。ライブラリは 100% きれいになりました！</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be written.</source>
        <translation>
            <numerusform>%n 曲を書き込めませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown %1</source>
        <translation>不明な%1</translation>
    </message>
</context>
</TS>
