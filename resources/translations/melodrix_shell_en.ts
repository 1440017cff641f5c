<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Home Page:</translation>
    </message>
    <message>
        <source>Music database powered by ACRCloud</source>
        <translation>Music database powered by ACRCloud</translation>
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
        <translation>Music List Score: </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>Scanning Library: </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>Refix</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pause</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Fix All</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Try Again</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Scan</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Remove</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Home</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Melodrix helps you tidy your music library.</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Library Music</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Bug Report</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Apply Result</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Congratulations, your music library is 100% cleaned!</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Unbelievable! No unrecognized songs or duplicates found!</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>No music files found. Please go back and try again.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Invalid project file. Please go back and try again.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Duplicates found. Let me help you remove them and keep your library clean.</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Duplicates found. Click Remove to clean up duplicates easily.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Loading, please wait...</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Paused.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Fixing Songs Without Album Artwork: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>Fixing Songs Without Album: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>Fixing Songs Without Artist: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>Fixing unrecognized song: %1</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Applying the results, please wait a moment.</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Continue</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Preparing report, please wait a moment...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Scanning music, please wait a moment...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Melodrix is cleaning up duplicate songs.</source>
        <translation>Melodrix is cleaning up duplicate songs.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>Do you want to apply new results?</translation>
    </message>
    <message>
        <source>Do you want to apply the new results?</source>
        <translation>Do you want to apply the new results?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>The project could not be saved.</translation>
    </message>
    <message>
        <source>Online identification is not configured, so no track was changed.</source>
        <translation>Online identification is not configured, so no track was changed.</translation>
    </message>
    <message>
        <source>The recognition service could not be reached, so no track was changed. Check the network connection and try again.</source>
        <translation>The recognition service could not be reached, so no track was changed. Check the network connection and try again.</translation>
    </message>
    <message>
        <source>No track could be identified online. You can correct the tracks by hand in the tag editor.</source>
        <translation>No track could be identified online. You can correct the tracks by hand in the tag editor.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) received new values. You can apply the results now.</source>
        <translation>
            <numerusform>%n track received new values. You can apply the results now.</numerusform>
            <numerusform>%n tracks received new values. You can apply the results now.</numerusform>
        </translation>
    </message>
    <message>
        <source>The earlier run was interrupted before it was complete and cannot be continued. Please go back and start a new one.</source>
        <translation>The earlier run was interrupted before it was complete and cannot be continued. Please go back and start a new one.</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Stopping, please wait...</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. Please try again in a moment.</source>
        <translation>The project could not be saved: the results were busy being written. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Other users of this computer can read the file %1, which holds your service passwords. Make it readable by you alone, for example with: chmod 600 %1</source>
        <translation>Other users of this computer can read the file %1, which holds your service passwords. Make it readable by you alone, for example with: chmod 600 %1</translation>
    </message>
    <message>
        <source>Analyzing Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Analyzing Library: %1  %2</translation>
    </message>
    <message>
        <source>Scanning Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Scanning Library: %1  %2</translation>
    </message>
    <message>
        <source>Help Translate Melodrix</source>
        <translation>Help Translate Melodrix</translation>
    </message>
    <message>
        <source>You can %1 now, or %2 to continue next time.</source>
        <comment>%1: the link Apply Result, %2: the link Save Project</comment>
        <translation>You can %1 now, or %2 to continue next time.</translation>
    </message>
    <message>
        <source>Results applied.</source>
        <translation>Results applied.</translation>
    </message>
    <message>
        <source>Results applied. You can fix again.</source>
        <translation>Results applied. You can fix again.</translation>
    </message>
    <message>
        <source>No valid iTunes library XML file found. Please go back and try again.</source>
        <translation>No valid iTunes library XML file found. Please go back and try again.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean up duplicate songs in your music library!</source>
        <translation>Let Melodrix help you clean up duplicate songs in your music library!</translation>
    </message>
    <message>
        <source>Drag and drop or add music files or folders to find duplicates.</source>
        <translation>Drag and drop or add music files or folders to find duplicates.</translation>
    </message>
    <message>
        <source>Congratulations! The duplicates have been removed.</source>
        <translation>Congratulations! The duplicates have been removed.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and explore the world of music?</source>
        <translation>Paused. Want to continue and explore the world of music?</translation>
    </message>
    <message>
        <source>Continuing to fix, please wait a moment.</source>
        <translation>Continuing to fix, please wait a moment.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and experience a new library?</source>
        <translation>Paused. Want to continue and experience a new library?</translation>
    </message>
    <message>
        <source>Continuing to apply the results, please wait a moment.</source>
        <translation>Continuing to apply the results, please wait a moment.</translation>
    </message>
    <message>
        <source>Removing duplicate songs, please wait...</source>
        <translation>Removing duplicate songs, please wait...</translation>
    </message>
    <message>
        <source>Uh-oh, what a messy library. Your music urgently needs cleaning up. Let&apos;s start.</source>
        <translation>Uh-oh, what a messy library. Your music urgently needs cleaning up. Let&apos;s start.</translation>
    </message>
    <message>
        <source>Oh dear, your library is a mess. May I help you clean it up?</source>
        <translation>Oh dear, your library is a mess. May I help you clean it up?</translation>
    </message>
    <message>
        <source>Oops, your music library is in chaos! Go ahead and clean it up now.</source>
        <translation>Oops, your music library is in chaos! Go ahead and clean it up now.</translation>
    </message>
    <message>
        <source>It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?</source>
        <translation>It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?</translation>
    </message>
    <message>
        <source>Looks OK, but you had better clean up your library soon. Why not let me help you?</source>
        <translation>Looks OK, but you had better clean up your library soon. Why not let me help you?</translation>
    </message>
    <message>
        <source>Oh dear, slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Oh dear, slow down and take care of your lovely songs. They need your attention.</translation>
    </message>
    <message>
        <source>Nice library. A little time will make it even more charming. Go to Fix All.</source>
        <translation>Nice library. A little time will make it even more charming. Go to Fix All.</translation>
    </message>
    <message>
        <source>How considerate you are. I can&apos;t wait to listen to your songs.</source>
        <translation>How considerate you are. I can&apos;t wait to listen to your songs.</translation>
    </message>
    <message>
        <source>I can&apos;t believe it! Such a good result. Want to break the record?</source>
        <translation>I can&apos;t believe it! Such a good result. Want to break the record?</translation>
    </message>
    <message>
        <source>Almost perfect. One click will put everything in order. Just go!</source>
        <translation>Almost perfect. One click will put everything in order. Just go!</translation>
    </message>
    <message>
        <source>Believe it or not, only a few songs are incomplete. One click will complete them.</source>
        <translation>Believe it or not, only a few songs are incomplete. One click will complete them.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic to make it even better. Want to try?</source>
        <translation>Aha, excellent. But I have the magic to make it even better. Want to try?</translation>
    </message>
    <message>
        <source>Why not let me help you clean up the duplicates right away?</source>
        <translation>Why not let me help you clean up the duplicates right away?</translation>
    </message>
    <message>
        <source>Duplicates found. Want to tidy them up and keep your library clean?</source>
        <translation>Duplicates found. Want to tidy them up and keep your library clean?</translation>
    </message>
    <message>
        <source>Hah, no duplicates on your computer. Satisfied?</source>
        <translation>Hah, no duplicates on your computer. Satisfied?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off: no duplicates found today.</source>
        <translation>Huh! I&apos;m having a day off: no duplicates found today.</translation>
    </message>
    <message>
        <source>We&apos;ve double-checked everything. You&apos;re all clear.</source>
        <translation>We&apos;ve double-checked everything. You&apos;re all clear.</translation>
    </message>
    <message>
        <source>Believe it or not, there are no duplicates on your computer.</source>
        <translation>Believe it or not, there are no duplicates on your computer.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.</source>
        <translation>Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing hide-and-seek with me.</source>
        <translation>Hah, nothing found. You must be playing hide-and-seek with me.</translation>
    </message>
    <message>
        <source>Oops! An error occurred while loading the iTunes library.
Please check that the library file exists and can be read,
then click Try Again to continue.</source>
        <translation>Oops! An error occurred while loading the iTunes library.
Please check that the library file exists and can be read,
then click Try Again to continue.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Want to try again?</source>
        <translation>Unbelievable, no music files found! Want to try again?</translation>
    </message>
    <message>
        <source>Processing the list of failed songs, please wait...</source>
        <translation>Processing the list of failed songs, please wait...</translation>
    </message>
    <message>
        <source>Congratulations! Your library looks great now. You can apply all the results.</source>
        <translation>Congratulations! Your library looks great now. You can apply all the results.</translation>
    </message>
    <message>
        <source>Relax now and enjoy a great music feast.</source>
        <translation>Relax now and enjoy a great music feast.</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the songs&apos; tags and apply the results?</source>
        <translation>Are you sure you want to replace the songs&apos; tags and apply the results?</translation>
    </message>
    <message>
        <source>Continuing to scan the music library, please wait a moment.</source>
        <translation>Continuing to scan the music library, please wait a moment.</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home?</source>
        <translation>Are you sure you want to go back to Home?</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home? If you do, the scan results will not be saved.</source>
        <translation>Are you sure you want to go back to Home? If you do, the scan results will not be saved.</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. They are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>The project could not be saved: the results were busy being written. They are kept until you start a new run, and Melodrix offers to continue them when it starts next.</translation>
    </message>
    <message>
        <source>The project could not be saved. The results are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>The project could not be saved. The results are kept until you start a new run, and Melodrix offers to continue them when it starts next.</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Open Music Files</source>
        <translation>Open Music Files</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Load Saved Result</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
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
        <translation>The saved result could not be loaded.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Select Library XML File</translation>
    </message>
    <message>
        <source>Clean Up iTunes</source>
        <translation>Clean Up iTunes</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>Clean Up Duplicates</translation>
    </message>
</context>
<context>
    <name>FixText</name>
    <message numerus="yes">
        <source>Scanned %n song(s).</source>
        <translation>
            <numerusform>Scanned %n song.</numerusform>
            <numerusform>Scanned %n songs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still not fixed.</source>
        <translation>
            <numerusform>%n song still not fixed.</numerusform>
            <numerusform>%n songs still not fixed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artwork.</source>
        <translation>
            <numerusform>%n song without artwork.</numerusform>
            <numerusform>%n songs without artwork.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be written and were not fixed. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n song could not be written and was not fixed. Please check that it exists on your computer.</numerusform>
            <numerusform>%n songs could not be written and were not fixed. Please check that they exist on your computer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) cannot be written. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n song cannot be written. Please check that it exists on your computer.</numerusform>
            <numerusform>%n songs cannot be written. Please check that they exist on your computer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without album.</source>
        <translation>
            <numerusform>Fixed %n song without album.</numerusform>
            <numerusform>Fixed %n songs without album.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without album.</source>
        <translation>
            <numerusform>%n song without album.</numerusform>
            <numerusform>%n songs without album.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artist.</source>
        <translation>
            <numerusform>Fixed %n song without artist.</numerusform>
            <numerusform>Fixed %n songs without artist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artist.</source>
        <translation>
            <numerusform>%n song without artist.</numerusform>
            <numerusform>%n songs without artist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artwork.</source>
        <translation>
            <numerusform>Fixed %n song without artwork.</numerusform>
            <numerusform>Fixed %n songs without artwork.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n problem(s).</source>
        <translation>
            <numerusform>Fixed %n problem.</numerusform>
            <numerusform>Fixed %n problems.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still unrecognized.</source>
        <translation>
            <numerusform>%n song still unrecognized.</numerusform>
            <numerusform>%n songs still unrecognized.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s).</source>
        <translation>
            <numerusform>Fixed %n song.</numerusform>
            <numerusform>Fixed %n songs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) still not fixed.</source>
        <translation>
            <numerusform>%n problem still not fixed.</numerusform>
            <numerusform>%n problems still not fixed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n duplicate(s).</source>
        <translation>
            <numerusform>Found %n duplicate.</numerusform>
            <numerusform>Found %n duplicates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate(s). If you are not sure, you can undo the removal.</source>
        <translation>
            <numerusform>Removed %n duplicate. If you are not sure, you can undo the removal.</numerusform>
            <numerusform>Removed %n duplicates. If you are not sure, you can undo the removal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put %n removed song(s) back in place.</source>
        <translation>
            <numerusform>Put %n removed song back in place.</numerusform>
            <numerusform>Put %n removed songs back in place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) remain.</source>
        <translation>
            <numerusform>%n duplicate remains.</numerusform>
            <numerusform>%n duplicates remain.</numerusform>
        </translation>
    </message>
</context>
</TS>
