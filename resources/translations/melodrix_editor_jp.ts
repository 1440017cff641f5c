<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CLabelArtwork</name>
    <message>
        <source>Playback failed.</source>
        <translation>再生できませんでした。</translation>
    </message>
</context>
<context>
    <name>CModifyMusicInfo</name>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>アーティスト:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>アルバム:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>年:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>ジャンル:</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>新しいタグ</translation>
    </message>
    <message>
        <source>Original Tag</source>
        <translation>元のタグ</translation>
    </message>
    <message>
        <source>The song title cannot be empty.</source>
        <translation>曲名を空にすることはできません。</translation>
    </message>
    <message>
        <source>Sorry, the file you dragged in is not a valid image file.</source>
        <translation>ドラッグしたファイルは有効な画像ファイルではありません。</translation>
    </message>
    <message>
        <source>Drag artwork here</source>
        <translation>ここにアートワークをドラッグ</translation>
    </message>
    <message>
        <source>Failed to load artwork</source>
        <translation>アートワークを読み込めませんでした</translation>
    </message>
</context>
</TS>
