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
    <name>CMainUI</name>
    <message>
        <source>Vornik Melodrix</source>
        <translation>Vornik Melodrix</translation>
    </message>
    <message>
        <source>Music List Score: </source>
        <translation>ミュージックリストのスコア: </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>ライブラリをスキャン中: </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>再修正</translation>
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
        <source>Welcome!</source>
        <translation>ようこそ！</translation>
    </message>
    <message>
        <source>Melodrix is the only tool you need to tidy your music library!</source>
        <translation>Melodrix があれば、ミュージックライブラリの整理はこれひとつで十分！</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>ライブラリの曲</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Analyzing Library: </source>
        <translation>ライブラリを分析中: </translation>
    </message>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>バグ報告</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Translate Melodrix Mac for us</source>
        <translation>Melodrix Mac の翻訳に協力</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>You can </source>
        <translation>今すぐ</translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>結果を適用</translation>
    </message>
    <message>
        <source> now, or </source>
        <translation>するか、</translation>
    </message>
    <message>
        <source> to continue next time.</source>
        <translation>して次回に続けることができます。</translation>
    </message>
    <message>
        <source>Uh, mess library. It is urgent to clean up your music now. Let&apos;s start.</source>
        <translation>うわ、ライブラリが散らかっています。今すぐ整理しましょう。さあ始めましょう。</translation>
    </message>
    <message>
        <source>Dear, how mess your library is. May I help you clean up it?</source>
        <translation>ライブラリがずいぶん散らかっていますね。整理をお手伝いしましょうか？</translation>
    </message>
    <message>
        <source>Oops, music library in chaos! Go ahead to clean up them now.</source>
        <translation>おっと、ライブラリが大混乱！今すぐ整理しましょう。</translation>
    </message>
    <message>
        <source>It looks OK. But the library looks incomplete. Why not Fix All and perfect them?</source>
        <translation>まずまずですが、ライブラリが不完全です。すべて修正して完璧にしませんか？</translation>
    </message>
    <message>
        <source>Looks OK but you&apos;d better clean up your library soon. Why not let me help you, darling?</source>
        <translation>まずまずですが、早めに整理したほうがいいですよ。お手伝いしましょうか？</translation>
    </message>
    <message>
        <source>Oh, dear, just slow down and take care of your lovely songs. They need your attention.</source>
        <translation>少し立ち止まって、素敵な曲たちの手入れをしましょう。曲があなたを待っています。</translation>
    </message>
    <message>
        <source>Nice library list. Take a little time will make it more charming. Go to Fix All.</source>
        <translation>素敵なライブラリです。少し手を加えればもっと魅力的に。「すべて修正」へどうぞ。</translation>
    </message>
    <message>
        <source>How considerate you are. I can not wait to listen to them any more.</source>
        <translation>なんて気が利くのでしょう。早く聴きたくてたまりません。</translation>
    </message>
    <message>
        <source>I can&apos;t believe!  You get such a good result. Wanna break the record?</source>
        <translation>信じられない！  すばらしい結果です。記録を更新しませんか？</translation>
    </message>
    <message>
        <source>Almost perfect. Only one click will organize them well. Just go!</source>
        <translation>ほぼ完璧です。ワンクリックできれいに整理できます。さあどうぞ！</translation>
    </message>
    <message>
        <source>You won&apos;t believe me. Few songs are incomplete. Just one click will recover them.</source>
        <translation>信じられないかもしれませんが、不完全な曲はわずかです。ワンクリックで直せます。</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic power to make it better. Wanna experience?</source>
        <translation>すばらしい！でも、もっと良くする魔法があります。試してみませんか？</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 曲をスキャン、アートワークなし %2 曲。</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>書き込めない %1 曲は修正されていません。コンピュータ上に存在するか確認してください。</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 曲をスキャン、書き込めない曲 %2 曲。コンピュータ上に存在するか確認してください。</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>アルバムなしの %1 曲を修正。未修正 %2 曲。</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 曲をスキャン、アルバムなし %2 曲。</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>アーティストなしの %1 曲を修正。未修正 %2 曲。</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 曲をスキャン、アーティストなし %2 曲。</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>アートワークなしの %1 曲を修正。未修正 %2 曲。</translation>
    </message>
    <message>
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>%1 件の問題を修正。認識できない曲 %2 曲。</translation>
    </message>
    <message>
        <source>Congrats! Your library looks great now. You can apply all the results now.</source>
        <translation>おめでとうございます！ライブラリがきれいになりました。すべての結果を適用できます。</translation>
    </message>
    <message>
        <source>Relax now. Let me take you to start a great music feast.</source>
        <translation>さあリラックスして。素敵な音楽の饗宴を始めましょう。</translation>
    </message>
    <message>
        <source>Results applyed.</source>
        <translation>結果を適用しました。</translation>
    </message>
    <message>
        <source>Results applyed. You can try fix again.</source>
        <translation>結果を適用しました。もう一度修正できます。</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 曲、%2 件の問題を修正。未修正の問題 %3 件。</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>おめでとうございます。ライブラリは 100% きれいになりました！</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Hah, no duplicaites on your PC. Satisfied?</source>
        <translation>ほら、PC に重複はありません。満足ですか？</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off--no duplicates found today.</source>
        <translation>おや、今日はお休みです。重複は見つかりませんでした。</translation>
    </message>
    <message>
        <source>We&apos;re double checked everything. You&apos;re clear now.</source>
        <translation>すべて二重にチェックしました。問題ありません。</translation>
    </message>
    <message>
        <source>You won&apos;t believe me, but there are no duplicates on your PC.</source>
        <translation>信じられないかもしれませんが、PC に重複はありません。</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I&apos;ll scan all files and cleaned them up in advance.</source>
        <translation>おお。誰かがスキャンを予想して、前もって整理していたようです。</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>信じられない！認識できない曲も重複も見つかりません！</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>ほら、何も見つかりません。かくれんぼでもしているのですか？</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>音楽ファイルが見つかりません。戻ってもう一度お試しください。</translation>
    </message>
    <message>
        <source>No valid iTunes library xml file found. Please go back and try again.</source>
        <translation>有効な iTunes ライブラリの XML ファイルが見つかりません。戻ってもう一度お試しください。</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>無効なプロジェクトファイルです。戻ってもう一度お試しください。</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean-up duplicate songs in your music library!</source>
        <translation>Melodrix がライブラリの重複曲の整理をお手伝いします！</translation>
    </message>
    <message>
        <source>Drag-and-drop or Add music files or folder(s) to find duplicates.</source>
        <translation>音楽ファイルやフォルダをドラッグ＆ドロップまたは追加して、重複を探します。</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>重複が見つかりました。削除してライブラリをきれいに保ちましょう。</translation>
    </message>
    <message>
        <source>Dear, why not let me help you clean up duplicates immediately?</source>
        <translation>今すぐ重複の整理をお手伝いしましょうか？</translation>
    </message>
    <message>
        <source>Duplicates appeared. Wanna tidy them and make your library clean?</source>
        <translation>重複が見つかりました。整理してライブラリをきれいにしませんか？</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>重複が見つかりました。「削除」をクリックすると簡単に整理できます。</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), found %2 duplicates.</source>
        <translation>%1 曲をスキャン、重複 %2 件を検出。</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>重複 %1 件を削除しました。不安な場合は削除を元に戻せます。</translation>
    </message>
    <message>
        <source>Congratulations! Duplicates has been removed successfully.</source>
        <translation>おめでとうございます！重複を削除しました。</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>読み込み中です。お待ちください...</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and explore the world of music?</source>
        <translation>一時停止中。続けて音楽の世界を探検しませんか？</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>一時停止中。</translation>
    </message>
    <message>
        <source>Continue to fix, please wait a moment.</source>
        <translation>修正を続けています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>アルバムアートワークのない曲を修正中: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>アルバムのない曲を修正中: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>アーティストのない曲を修正中: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>認識できない曲を修正中: %1</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and experience a new library?</source>
        <translation>一時停止中。続けて新しいライブラリを体験しませんか？</translation>
    </message>
    <message>
        <source>Continue to apply the results,please wait a moment.</source>
        <translation>結果の適用を続けています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>結果を適用しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Removing duplicates music, please wait...</source>
        <translation>重複した曲を削除しています。お待ちください...</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   続行</translation>
    </message>
    <message>
        <source>Oops! An error occurred in loading iTunes
library. Please set in iTunes: Preference&gt;
Advance&gt;Share iTunes Library XML with other
application,and Click Try Again to continue.</source>
        <translation>エラーが発生し、iTunes ライブラリを
読み込めませんでした。iTunes で 環境設定&gt;
詳細&gt;iTunes ライブラリ XML をほかの
アプリケーションと共有 を設定し、再試行をクリックしてください。</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Wanna try again?</source>
        <translation>信じられない、音楽ファイルが見つかりません！もう一度試しますか？</translation>
    </message>
    <message>
        <source>Hah,nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>はは、何も見つかりません。「かくれんぼ」をしているのですね。</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>レポートを準備しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>音楽をスキャンしています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Processing failed songs list, please wait...</source>
        <translation>失敗した曲のリストを処理しています。お待ちください...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace songs meta and apply the result?</source>
        <translation>曲のメタデータを置き換えて結果を適用してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Melodrix is cleaning up duplicate songs.</source>
        <translation>Melodrix が重複した曲を整理しています。</translation>
    </message>
    <message>
        <source>Continue to scan music library,please wait a moment.</source>
        <translation>ライブラリのスキャンを続けています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home?</source>
        <translation>ホームに戻ってもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home? If back, the scanning results will not be saved.</source>
        <translation>ホームに戻ってもよろしいですか？戻るとスキャン結果は保存されません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>新しい結果を適用しますか？</translation>
    </message>
    <message>
        <source>Do you want to apply the new results?</source>
        <translation>新しい結果を適用しますか？</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>プロジェクトを保存できませんでした。</translation>
    </message>
    <message>
        <source>Online identification is not configured, so no track was changed.</source>
        <translation>オンライン識別が設定されていないため、トラックは変更されませんでした。</translation>
    </message>
    <message>
        <source>The recognition service could not be reached, so no track was changed. Check the network connection and try again.</source>
        <translation>認識サービスに接続できなかったため、トラックは変更されませんでした。ネットワーク接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No track could be identified online. You can correct the tracks by hand in the tag editor.</source>
        <translation>オンラインで識別できたトラックはありませんでした。タグエディターでトラックを手動で修正できます。</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) received new values. You can apply the results now.</source>
        <translation>
            <numerusform>%n 件のトラックに新しい値が設定されました。結果を適用できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The earlier run was interrupted before it was complete and cannot be continued. Please go back and start a new one.</source>
        <translation>前回の処理は完了前に中断されたため、続行できません。戻って新しく開始してください。</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>停止しています。お待ちください...</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. Please try again in a moment.</source>
        <translation>プロジェクトを保存できませんでした。結果の書き込み中でした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Other users of this computer can read the file %1, which holds your service passwords. Make it readable by you alone, for example with: chmod 600 %1</source>
        <translation>このコンピューターの他のユーザーが、サービスのパスワードを含むファイル %1 を読むことができます。ご自身だけが読めるようにしてください。例: chmod 600 %1</translation>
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
