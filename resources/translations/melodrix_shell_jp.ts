<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>Melodrix について</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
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
    <message>
        <source>Music database powered by ACRCloud</source>
        <translation>音楽データベース提供: ACRCloud</translation>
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
        <translation>ライブラリのスコア: </translation>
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
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Melodrix ひとつで、ミュージックライブラリをすっきり整理できます！</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>ライブラリの曲</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Melodrix について</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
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
        <translation>不具合報告</translation>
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
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>結果を適用</translation>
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
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>信じられません！認識できない曲も重複も見つかりませんでした！</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>音楽ファイルが見つかりません。戻ってもう一度お試しください。</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>無効なプロジェクトファイルです。戻ってもう一度お試しください。</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>重複が見つかりました。削除してライブラリをきれいに保ちましょう。</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>重複が見つかりました。「削除」をクリックすると簡単に整理できます。</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>読み込んでいます。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>一時停止中です。</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>アートワークのない曲を修正中: %1</translation>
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
        <source>Applying the results, please wait a moment.</source>
        <translation>結果を適用しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   続行</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>レポートを準備しています。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>音楽をスキャンしています。しばらくお待ちください…</translation>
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
    <message>
        <source>Analyzing Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>ライブラリを分析中: %1  %2</translation>
    </message>
    <message>
        <source>Scanning Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>ライブラリをスキャン中: %1  %2</translation>
    </message>
    <message>
        <source>Help Translate Melodrix</source>
        <translation>Melodrix の翻訳に協力</translation>
    </message>
    <message>
        <source>You can %1 now, or %2 to continue next time.</source>
        <comment>%1: the link Apply Result, %2: the link Save Project</comment>
        <translation>今すぐ%1するか、%2して次回に続けることができます。</translation>
    </message>
    <message>
        <source>Results applied.</source>
        <translation>結果を適用しました。</translation>
    </message>
    <message>
        <source>Results applied. You can fix again.</source>
        <translation>結果を適用しました。もう一度修正できます。</translation>
    </message>
    <message>
        <source>No valid iTunes library XML file found. Please go back and try again.</source>
        <translation>有効なライブラリの XML ファイルが見つかりません。戻ってもう一度お試しください。</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean up duplicate songs in your music library!</source>
        <translation>Melodrix がライブラリの重複した曲の整理をお手伝いします！</translation>
    </message>
    <message>
        <source>Drag and drop or add music files or folders to find duplicates.</source>
        <translation>音楽ファイルやフォルダーをドラッグ＆ドロップするか追加して、重複を探します。</translation>
    </message>
    <message>
        <source>Congratulations! The duplicates have been removed.</source>
        <translation>おめでとうございます！重複を削除しました。</translation>
    </message>
    <message>
        <source>Paused. Want to continue and explore the world of music?</source>
        <translation>一時停止中です。続けて音楽の世界を探検しませんか？</translation>
    </message>
    <message>
        <source>Continuing to fix, please wait a moment.</source>
        <translation>修正を続けています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Paused. Want to continue and experience a new library?</source>
        <translation>一時停止中です。続けて新しいライブラリを体験しませんか？</translation>
    </message>
    <message>
        <source>Continuing to apply the results, please wait a moment.</source>
        <translation>結果の適用を続けています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Removing duplicate songs, please wait...</source>
        <translation>重複した曲を削除しています。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Uh-oh, what a messy library. Your music urgently needs cleaning up. Let&apos;s start.</source>
        <translation>おっと、ライブラリがかなり散らかっています。今すぐ整理が必要です。始めましょう。</translation>
    </message>
    <message>
        <source>Oh dear, your library is a mess. May I help you clean it up?</source>
        <translation>あらら、ライブラリが散らかっていますね。整理をお手伝いしましょうか？</translation>
    </message>
    <message>
        <source>Oops, your music library is in chaos! Go ahead and clean it up now.</source>
        <translation>おっと、ライブラリが大混乱です！今すぐ整理しましょう。</translation>
    </message>
    <message>
        <source>It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?</source>
        <translation>まずまずですが、ライブラリが不完全なようです。「すべて修正」で完璧にしませんか？</translation>
    </message>
    <message>
        <source>Looks OK, but you had better clean up your library soon. Why not let me help you?</source>
        <translation>まずまずですが、早めに整理したほうがよいでしょう。お手伝いしましょうか？</translation>
    </message>
    <message>
        <source>Oh dear, slow down and take care of your lovely songs. They need your attention.</source>
        <translation>あらら、少し立ち止まって、素敵な曲たちの手入れをしましょう。曲があなたを待っています。</translation>
    </message>
    <message>
        <source>Nice library. A little time will make it even more charming. Go to Fix All.</source>
        <translation>素敵なライブラリです。少し手を加えればもっと魅力的になります。「すべて修正」へどうぞ。</translation>
    </message>
    <message>
        <source>How considerate you are. I can&apos;t wait to listen to your songs.</source>
        <translation>なんて気が利くのでしょう。早くあなたの曲を聴きたくてたまりません。</translation>
    </message>
    <message>
        <source>I can&apos;t believe it! Such a good result. Want to break the record?</source>
        <translation>信じられません！すばらしい結果です。さらに上を目指しませんか？</translation>
    </message>
    <message>
        <source>Almost perfect. One click will put everything in order. Just go!</source>
        <translation>ほぼ完璧です。ワンクリックですべて整います。さあどうぞ！</translation>
    </message>
    <message>
        <source>Believe it or not, only a few songs are incomplete. One click will complete them.</source>
        <translation>信じられないかもしれませんが、不完全な曲はわずかです。ワンクリックで完成させられます。</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic to make it even better. Want to try?</source>
        <translation>おお、すばらしい。でも、もっと良くする魔法があります。試してみませんか？</translation>
    </message>
    <message>
        <source>Why not let me help you clean up the duplicates right away?</source>
        <translation>今すぐ重複の整理をお手伝いしましょうか？</translation>
    </message>
    <message>
        <source>Duplicates found. Want to tidy them up and keep your library clean?</source>
        <translation>重複が見つかりました。整理してライブラリをきれいに保ちませんか？</translation>
    </message>
    <message>
        <source>Hah, no duplicates on your computer. Satisfied?</source>
        <translation>重複は 1 件も見つかりませんでした。いかがですか？</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off: no duplicates found today.</source>
        <translation>おや、今日はお休みです。重複は見つかりませんでした。</translation>
    </message>
    <message>
        <source>We&apos;ve double-checked everything. You&apos;re all clear.</source>
        <translation>すべてチェックしました。問題はありません。</translation>
    </message>
    <message>
        <source>Believe it or not, there are no duplicates on your computer.</source>
        <translation>信じられないかもしれませんが、重複は 1 件も見つかりませんでした。</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.</source>
        <translation>おお。誰かがすべてのファイルのスキャンを予想して、前もって整理していたようです。</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing hide-and-seek with me.</source>
        <translation>あれ、何も見つかりません。かくれんぼでもしているのでしょうか？</translation>
    </message>
    <message>
        <source>Oops! An error occurred while loading the iTunes library.
Please check that the library file exists and can be read,
then click Try Again to continue.</source>
        <translation>ライブラリの読み込み中にエラーが発生しました。
ライブラリファイルが存在し、読み取れることを確認してから、
「再試行」をクリックして続けてください。</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Want to try again?</source>
        <translation>なんと、音楽ファイルが見つかりません！もう一度お試しになりますか？</translation>
    </message>
    <message>
        <source>Processing the list of failed songs, please wait...</source>
        <translation>失敗した曲のリストを処理しています。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Congratulations! Your library looks great now. You can apply all the results.</source>
        <translation>おめでとうございます！ライブラリがきれいになりました。すべての結果を適用できます。</translation>
    </message>
    <message>
        <source>Relax now and enjoy a great music feast.</source>
        <translation>さあ、リラックスして音楽を存分にお楽しみください。</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the songs&apos; tags and apply the results?</source>
        <translation>曲のタグを置き換えて結果を適用してもよろしいですか？</translation>
    </message>
    <message>
        <source>Continuing to scan the music library, please wait a moment.</source>
        <translation>ライブラリのスキャンを続けています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home?</source>
        <translation>ホームに戻ってもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home? If you do, the scan results will not be saved.</source>
        <translation>ホームに戻ってもよろしいですか？戻るとスキャン結果は保存されません。</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. They are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>プロジェクトを保存できませんでした。結果の書き込み中でした。結果は新しい処理を開始するまで保持され、次回 Melodrix を起動したときに続行するかどうかを確認します。</translation>
    </message>
    <message>
        <source>The project could not be saved. The results are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>プロジェクトを保存できませんでした。結果は新しい処理を開始するまで保持され、次回 Melodrix を起動したときに続行するかどうかを確認します。</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Open Music Files</source>
        <translation>音楽ファイルを開く</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>プロジェクトを開く</translation>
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
        <translation>プロジェクトを読み込めませんでした。</translation>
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
        <translation>ライブラリの XML ファイルを選択</translation>
    </message>
    <message>
        <source>Clean Up iTunes</source>
        <translation>ライブラリを整理</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>重複を整理</translation>
    </message>
</context>
<context>
    <name>FixText</name>
    <message numerus="yes">
        <source>Scanned %n song(s).</source>
        <translation>
            <numerusform>%n 曲をスキャンしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still not fixed.</source>
        <translation>
            <numerusform>未修正の曲が %n 曲あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artwork.</source>
        <translation>
            <numerusform>アートワークのない曲が %n 曲あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be written and were not fixed. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n 曲を書き込めなかったため、修正していません。これらの曲がコンピューター上にあるか確認してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) cannot be written. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n 曲を書き込めません。これらの曲がコンピューター上にあるか確認してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without album.</source>
        <translation>
            <numerusform>アルバムのない曲を %n 曲修正しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without album.</source>
        <translation>
            <numerusform>アルバムのない曲が %n 曲あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artist.</source>
        <translation>
            <numerusform>アーティストのない曲を %n 曲修正しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artist.</source>
        <translation>
            <numerusform>アーティストのない曲が %n 曲あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artwork.</source>
        <translation>
            <numerusform>アートワークのない曲を %n 曲修正しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n problem(s).</source>
        <translation>
            <numerusform>%n 件の問題を修正しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still unrecognized.</source>
        <translation>
            <numerusform>認識できない曲が %n 曲残っています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s).</source>
        <translation>
            <numerusform>%n 曲を修正しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) still not fixed.</source>
        <translation>
            <numerusform>未修正の問題が %n 件あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n duplicate(s).</source>
        <translation>
            <numerusform>重複が %n 件見つかりました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate(s). If you are not sure, you can undo the removal.</source>
        <translation>
            <numerusform>重複 %n 件を削除しました。迷う場合は削除を元に戻せます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put %n removed song(s) back in place.</source>
        <translation>
            <numerusform>削除した %n 曲を元の場所に戻しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) remain.</source>
        <translation>
            <numerusform>重複が %n 件残っています。</numerusform>
        </translation>
    </message>
</context>
</TS>
