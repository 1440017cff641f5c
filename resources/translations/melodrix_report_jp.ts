<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>認識されない曲</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>アルバムアートワークのない曲</translation>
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
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>%1 件の問題を修正しました。認識されていない曲があと %2 曲あります。</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 曲をスキャンしました。アートワークのない曲: %2 曲。</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>アートワークのない曲を %1 曲修正しました。未修正の曲があと %2 曲あります。</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 曲をスキャンしました。アーティストのない曲: %2 曲。</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>アーティストのない曲を %1 曲修正しました。未修正の曲があと %2 曲あります。</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 曲をスキャンしました。アルバムのない曲: %2 曲。</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>アルバムのない曲を %1 曲修正しました。未修正の曲があと %2 曲あります。</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 曲をスキャンしました。%2 曲は書き込めません。コンピューター上に存在するか確認してください。</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>書き込めない %1 曲は修正されていません，コンピューター上に存在するか確認してください。</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>おめでとうございます。ライブラリは 100% きれいになりました！</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 曲、%2 件の問題を修正しました。未修正の問題があと %3 件あります。</translation>
    </message>
    <message>
        <source>%1 track(s) could not be written.</source>
        <translation>%1 曲を書き込めませんでした。</translation>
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
