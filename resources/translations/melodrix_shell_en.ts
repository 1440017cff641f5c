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
        <source>Music database powered by ACRcloud</source>
        <translation>Music database powered by ACRcloud</translation>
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
        <source>Melodrix is the only tool you need to tidy your music library!</source>
        <translation>Melodrix is the only tool you need to tidy your music library!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Library Music</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Analyzing Library: </source>
        <translation>Analyzing Library: </translation>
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
        <source>Translate Melodrix Mac for us</source>
        <translation>Translate Melodrix Mac for us</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>You can </source>
        <translation>You can </translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Apply Result</translation>
    </message>
    <message>
        <source> now, or </source>
        <translation> now, or </translation>
    </message>
    <message>
        <source> to continue next time.</source>
        <translation> to continue next time.</translation>
    </message>
    <message>
        <source>Uh, mess library. It is urgent to clean up your music now. Let&apos;s start.</source>
        <translation>Uh, mess library. It is urgent to clean up your music now. Let&apos;s start.</translation>
    </message>
    <message>
        <source>Dear, how mess your library is. May I help you clean up it?</source>
        <translation>Dear, how mess your library is. May I help you clean up it?</translation>
    </message>
    <message>
        <source>Oops, music library in chaos! Go ahead to clean up them now.</source>
        <translation>Oops, music library in chaos! Go ahead to clean up them now.</translation>
    </message>
    <message>
        <source>It looks OK. But the library looks incomplete. Why not Fix All and perfect them?</source>
        <translation>It looks OK. But the library looks incomplete. Why not Fix All and perfect them?</translation>
    </message>
    <message>
        <source>Looks OK but you&apos;d better clean up your library soon. Why not let me help you, darling?</source>
        <translation>Looks OK but you&apos;d better clean up your library soon. Why not let me help you, darling?</translation>
    </message>
    <message>
        <source>Oh, dear, just slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Oh, dear, just slow down and take care of your lovely songs. They need your attention.</translation>
    </message>
    <message>
        <source>Nice library list. Take a little time will make it more charming. Go to Fix All.</source>
        <translation>Nice library list. Take a little time will make it more charming. Go to Fix All.</translation>
    </message>
    <message>
        <source>How considerate you are. I can not wait to listen to them any more.</source>
        <translation>How considerate you are. I can not wait to listen to them any more.</translation>
    </message>
    <message>
        <source>I can&apos;t believe!  You get such a good result. Wanna break the record?</source>
        <translation>I can&apos;t believe!  You get such a good result. Wanna break the record?</translation>
    </message>
    <message>
        <source>Almost perfect. Only one click will organize them well. Just go!</source>
        <translation>Almost perfect. Only one click will organize them well. Just go!</translation>
    </message>
    <message>
        <source>You won&apos;t believe me. Few songs are incomplete. Just one click will recover them.</source>
        <translation>You won&apos;t believe me. Few songs are incomplete. Just one click will recover them.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic power to make it better. Wanna experience?</source>
        <translation>Aha, excellent. But I have the magic power to make it better. Wanna experience?</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>Scanned %1 song(s), %2 song(s) without artwork.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 unwritable song(s) not fixed，please check them if exist in your computer.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>Scanned %1 song(s), %2 song(s) without album.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>Scanned %1 song(s), %2 song(s) without artist.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</translation>
    </message>
    <message>
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>Fixed %1 problem(s). Still %2 song(s) unrecognized.</translation>
    </message>
    <message>
        <source>Congrats! Your library looks great now. You can apply all the results now.</source>
        <translation>Congrats! Your library looks great now. You can apply all the results now.</translation>
    </message>
    <message>
        <source>Relax now. Let me take you to start a great music feast.</source>
        <translation>Relax now. Let me take you to start a great music feast.</translation>
    </message>
    <message>
        <source>Results applyed.</source>
        <translation>Results applyed.</translation>
    </message>
    <message>
        <source>Results applyed. You can try fix again.</source>
        <translation>Results applyed. You can try fix again.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</translation>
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
        <source>Hah, no duplicaites on your PC. Satisfied?</source>
        <translation>Hah, no duplicaites on your PC. Satisfied?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off--no duplicates found today.</source>
        <translation>Huh! I&apos;m having a day off--no duplicates found today.</translation>
    </message>
    <message>
        <source>We&apos;re double checked everything. You&apos;re clear now.</source>
        <translation>We&apos;re double checked everything. You&apos;re clear now.</translation>
    </message>
    <message>
        <source>You won&apos;t believe me, but there are no duplicates on your PC.</source>
        <translation>You won&apos;t believe me, but there are no duplicates on your PC.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I&apos;ll scan all files and cleaned them up in advance.</source>
        <translation>Wow. It looks like someone knew I&apos;ll scan all files and cleaned them up in advance.</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Unbelievable! No unrecognized songs or duplicates found!</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Hah, nothing found. You must be playing &quot;hide-and-seek&quot; with me.</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>No music files found. Please go back and try again.</translation>
    </message>
    <message>
        <source>No valid iTunes library xml file found. Please go back and try again.</source>
        <translation>No valid iTunes library xml file found. Please go back and try again.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Invalid project file. Please go back and try again.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean-up duplicate songs in your music library!</source>
        <translation>Let Melodrix help you clean-up duplicate songs in your music library!</translation>
    </message>
    <message>
        <source>Drag-and-drop or Add music files or folder(s) to find duplicates.</source>
        <translation>Drag-and-drop or Add music files or folder(s) to find duplicates.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Duplicates found. Let me help you remove them and keep your library clean.</translation>
    </message>
    <message>
        <source>Dear, why not let me help you clean up duplicates immediately?</source>
        <translation>Dear, why not let me help you clean up duplicates immediately?</translation>
    </message>
    <message>
        <source>Duplicates appeared. Wanna tidy them and make your library clean?</source>
        <translation>Duplicates appeared. Wanna tidy them and make your library clean?</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Duplicates found. Click Remove to clean up duplicates easily.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), found %2 duplicates.</source>
        <translation>Scanned %1 song(s), found %2 duplicates.</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</translation>
    </message>
    <message>
        <source>Congratulations! Duplicates has been removed successfully.</source>
        <translation>Congratulations! Duplicates has been removed successfully.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Loading, please wait...</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and explore the world of music?</source>
        <translation>Paused. Wanna continue and explore the world of music?</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Paused.</translation>
    </message>
    <message>
        <source>Continue to fix, please wait a moment.</source>
        <translation>Continue to fix, please wait a moment.</translation>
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
        <source>Paused. Wanna continue and experience a new library?</source>
        <translation>Paused. Wanna continue and experience a new library?</translation>
    </message>
    <message>
        <source>Continue to apply the results,please wait a moment.</source>
        <translation>Continue to apply the results,please wait a moment.</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Applying the results, please wait a moment.</translation>
    </message>
    <message>
        <source>Removing duplicates music, please wait...</source>
        <translation>Removing duplicates music, please wait...</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Continue</translation>
    </message>
    <message>
        <source>Oops! An error occurred in loading iTunes
library. Please set in iTunes: Preference&gt;
Advance&gt;Share iTunes Library XML with other
application,and Click Try Again to continue.</source>
        <translation>Oops! An error occurred in loading iTunes
library. Please set in iTunes: Preference&gt;
Advance&gt;Share iTunes Library XML with other
application,and Click Try Again to continue.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Wanna try again?</source>
        <translation>Unbelievable, no music files found! Wanna try again?</translation>
    </message>
    <message>
        <source>Hah,nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Hah,nothing found. You must be playing &quot;hide-and-seek&quot; with me.</translation>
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
        <source>Processing failed songs list, please wait...</source>
        <translation>Processing failed songs list, please wait...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace songs meta and apply the result?</source>
        <translation>Are you sure you want to replace songs meta and apply the result?</translation>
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
        <source>Continue to scan music library,please wait a moment.</source>
        <translation>Continue to scan music library,please wait a moment.</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home?</source>
        <translation>Are you sure you want to back to Home?</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home? If back, the scanning results will not be saved.</source>
        <translation>Are you sure you want to back to Home? If back, the scanning results will not be saved.</translation>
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
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Start to Clean iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Open Music Files</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Load Saved Result</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Clean-up Duplicates</translation>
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
</context>
</TS>
