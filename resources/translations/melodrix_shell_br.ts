<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Suporte:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Music database powered by ACRCloud</source>
        <translation>Banco de dados musical fornecido pela ACRCloud</translation>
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
        <translation>Pontuação da biblioteca: </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>Escaneando biblioteca: </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>Corrigir novamente</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pausar</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Corrigir tudo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Tentar novamente</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Escanear</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Remover</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Início</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Boas-vindas!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Organize sua biblioteca de músicas com o Melodrix!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Relatório de erro</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Aplicar resultados</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Parabéns, sua biblioteca está 100% limpa!</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Inacreditável! Todas as músicas foram reconhecidas e não há duplicatas!</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>Nenhum arquivo de música encontrado. Volte e tente novamente.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Arquivo de projeto inválido. Volte e tente novamente.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Duplicatas encontradas. Deixe-me ajudar a removê-las e manter sua biblioteca limpa.</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Duplicatas encontradas. Clique em “Remover” para limpá-las facilmente.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Carregando, aguarde...</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Pausado.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Corrigindo músicas sem capa: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>Corrigindo músicas sem álbum: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>Corrigindo músicas sem artista: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>Corrigindo música não reconhecida: %1</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Aplicando os resultados, aguarde um momento.</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Continuar</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Preparando o relatório, aguarde um momento...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Escaneando as músicas, aguarde um momento...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Melodrix is cleaning up duplicate songs.</source>
        <translation>O Melodrix está removendo as duplicatas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>Deseja aplicar os novos resultados?</translation>
    </message>
    <message>
        <source>Do you want to apply the new results?</source>
        <translation>Deseja aplicar os novos resultados?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>Não foi possível salvar o projeto.</translation>
    </message>
    <message>
        <source>Online identification is not configured, so no track was changed.</source>
        <translation>A identificação on-line não está configurada, por isso nenhuma faixa foi alterada.</translation>
    </message>
    <message>
        <source>The recognition service could not be reached, so no track was changed. Check the network connection and try again.</source>
        <translation>Não foi possível contatar o serviço de reconhecimento, por isso nenhuma faixa foi alterada. Verifique a conexão de rede e tente novamente.</translation>
    </message>
    <message>
        <source>No track could be identified online. You can correct the tracks by hand in the tag editor.</source>
        <translation>Nenhuma faixa pôde ser identificada on-line. Você pode corrigir as faixas manualmente no editor de tags.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) received new values. You can apply the results now.</source>
        <translation>
            <numerusform>%n faixa recebeu novos valores. Você já pode aplicar os resultados.</numerusform>
            <numerusform>%n faixas receberam novos valores. Você já pode aplicar os resultados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The earlier run was interrupted before it was complete and cannot be continued. Please go back and start a new one.</source>
        <translation>A execução anterior foi interrompida antes de terminar e não pode ser continuada. Volte e inicie uma nova.</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Parando, aguarde por favor...</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. Please try again in a moment.</source>
        <translation>Não foi possível salvar o projeto: os resultados estavam sendo gravados. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Other users of this computer can read the file %1, which holds your service passwords. Make it readable by you alone, for example with: chmod 600 %1</source>
        <translation>Outros usuários deste computador podem ler o arquivo %1, que contém as suas senhas dos serviços. Torne-o legível somente por você, por exemplo com: chmod 600 %1</translation>
    </message>
    <message>
        <source>Analyzing Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Analisando: %1  %2</translation>
    </message>
    <message>
        <source>Scanning Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Escaneando: %1  %2</translation>
    </message>
    <message>
        <source>Help Translate Melodrix</source>
        <translation>Ajudar a traduzir o Melodrix</translation>
    </message>
    <message>
        <source>You can %1 now, or %2 to continue next time.</source>
        <comment>%1: the link Apply Result, %2: the link Save Project</comment>
        <translation>Escolha %1 agora ou %2 para continuar depois.</translation>
    </message>
    <message>
        <source>Results applied.</source>
        <translation>Resultados aplicados.</translation>
    </message>
    <message>
        <source>Results applied. You can fix again.</source>
        <translation>Resultados aplicados. Você pode corrigir novamente.</translation>
    </message>
    <message>
        <source>No valid iTunes library XML file found. Please go back and try again.</source>
        <translation>Nenhum arquivo XML de biblioteca válido foi encontrado. Volte e tente novamente.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean up duplicate songs in your music library!</source>
        <translation>Deixe o Melodrix ajudar você a limpar as duplicatas da sua biblioteca!</translation>
    </message>
    <message>
        <source>Drag and drop or add music files or folders to find duplicates.</source>
        <translation>Arraste e solte ou adicione arquivos ou pastas de música para encontrar duplicatas.</translation>
    </message>
    <message>
        <source>Congratulations! The duplicates have been removed.</source>
        <translation>Parabéns! As duplicatas foram removidas.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and explore the world of music?</source>
        <translation>Pausado. Deseja continuar e explorar o mundo da música?</translation>
    </message>
    <message>
        <source>Continuing to fix, please wait a moment.</source>
        <translation>Continuando a correção, aguarde um momento.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and experience a new library?</source>
        <translation>Pausado. Deseja continuar e renovar sua biblioteca?</translation>
    </message>
    <message>
        <source>Continuing to apply the results, please wait a moment.</source>
        <translation>Continuando a aplicar os resultados, aguarde um momento.</translation>
    </message>
    <message>
        <source>Removing duplicate songs, please wait...</source>
        <translation>Removendo as duplicatas, aguarde...</translation>
    </message>
    <message>
        <source>Uh-oh, what a messy library. Your music urgently needs cleaning up. Let&apos;s start.</source>
        <translation>Nossa, que biblioteca bagunçada. Suas músicas precisam ser organizadas com urgência. Vamos começar.</translation>
    </message>
    <message>
        <source>Oh dear, your library is a mess. May I help you clean it up?</source>
        <translation>Nossa, sua biblioteca está uma bagunça. Posso ajudar você a organizá-la?</translation>
    </message>
    <message>
        <source>Oops, your music library is in chaos! Go ahead and clean it up now.</source>
        <translation>Opa, sua biblioteca de músicas está um caos! Organize-a agora mesmo.</translation>
    </message>
    <message>
        <source>It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?</source>
        <translation>Parece bom, mas a biblioteca está incompleta. Que tal usar “Corrigir tudo” para deixá-la perfeita?</translation>
    </message>
    <message>
        <source>Looks OK, but you had better clean up your library soon. Why not let me help you?</source>
        <translation>Parece bom, mas é melhor organizar sua biblioteca logo. Que tal deixar que eu ajude?</translation>
    </message>
    <message>
        <source>Oh dear, slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Nossa, vá com calma e cuide das suas lindas músicas. Elas precisam da sua atenção.</translation>
    </message>
    <message>
        <source>Nice library. A little time will make it even more charming. Go to Fix All.</source>
        <translation>Bela biblioteca. Com um pouco de tempo, ela fica ainda melhor. Clique em “Corrigir tudo”.</translation>
    </message>
    <message>
        <source>How considerate you are. I can&apos;t wait to listen to your songs.</source>
        <translation>Quanto cuidado! Mal posso esperar para ouvir suas músicas.</translation>
    </message>
    <message>
        <source>I can&apos;t believe it! Such a good result. Want to break the record?</source>
        <translation>Inacreditável! Que ótimo resultado. Quer deixar tudo ainda melhor?</translation>
    </message>
    <message>
        <source>Almost perfect. One click will put everything in order. Just go!</source>
        <translation>Quase perfeito. Um clique coloca tudo em ordem. Vamos lá!</translation>
    </message>
    <message>
        <source>Believe it or not, only a few songs are incomplete. One click will complete them.</source>
        <translation>Acredite se quiser: só algumas músicas estão incompletas. Um clique vai completá-las.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic to make it even better. Want to try?</source>
        <translation>Ahá, excelente. Mas tenho a mágica para deixar tudo ainda melhor. Quer experimentar?</translation>
    </message>
    <message>
        <source>Why not let me help you clean up the duplicates right away?</source>
        <translation>Que tal eu ajudar você a limpar as duplicatas agora mesmo?</translation>
    </message>
    <message>
        <source>Duplicates found. Want to tidy them up and keep your library clean?</source>
        <translation>Duplicatas encontradas. Quer organizá-las e manter sua biblioteca limpa?</translation>
    </message>
    <message>
        <source>Hah, no duplicates on your computer. Satisfied?</source>
        <translation>Rá, nenhuma duplicata encontrada. Que tal?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off: no duplicates found today.</source>
        <translation>Hum! Estou de folga hoje: nenhuma duplicata encontrada.</translation>
    </message>
    <message>
        <source>We&apos;ve double-checked everything. You&apos;re all clear.</source>
        <translation>Tudo conferido. Está tudo em ordem.</translation>
    </message>
    <message>
        <source>Believe it or not, there are no duplicates on your computer.</source>
        <translation>Acredite se quiser: nenhuma duplicata foi encontrada.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.</source>
        <translation>Uau. Parece que alguém sabia que eu ia escanear todos os arquivos e os organizou antes.</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing hide-and-seek with me.</source>
        <translation>Rá, nada encontrado. Você deve estar brincando de esconde-esconde comigo.</translation>
    </message>
    <message>
        <source>Oops! An error occurred while loading the iTunes library.
Please check that the library file exists and can be read,
then click Try Again to continue.</source>
        <translation>Ops! Ocorreu um erro ao carregar a biblioteca.
Verifique se o arquivo da biblioteca existe e pode ser lido
e clique em “Tentar novamente” para continuar.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Want to try again?</source>
        <translation>Inacreditável, nenhum arquivo de música encontrado! Quer tentar de novo?</translation>
    </message>
    <message>
        <source>Processing the list of failed songs, please wait...</source>
        <translation>Processando a lista de músicas que falharam, aguarde...</translation>
    </message>
    <message>
        <source>Congratulations! Your library looks great now. You can apply all the results.</source>
        <translation>Parabéns! Sua biblioteca está ótima. Você pode aplicar todos os resultados.</translation>
    </message>
    <message>
        <source>Relax now and enjoy a great music feast.</source>
        <translation>Relaxe e aproveite suas músicas.</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the songs&apos; tags and apply the results?</source>
        <translation>Tem certeza de que deseja substituir as tags das músicas e aplicar os resultados?</translation>
    </message>
    <message>
        <source>Continuing to scan the music library, please wait a moment.</source>
        <translation>Continuando a escanear a biblioteca, aguarde um momento.</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home?</source>
        <translation>Tem certeza de que deseja voltar à tela inicial?</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home? If you do, the scan results will not be saved.</source>
        <translation>Tem certeza de que deseja voltar à tela inicial? Se voltar, os resultados do escaneamento não serão salvos.</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. They are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>Não foi possível salvar o projeto: os resultados estavam sendo gravados. Eles ficam guardados até você iniciar uma nova execução, e o Melodrix oferecerá continuá-los na próxima vez que for iniciado.</translation>
    </message>
    <message>
        <source>The project could not be saved. The results are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>Não foi possível salvar o projeto. Os resultados ficam guardados até você iniciar uma nova execução, e o Melodrix oferecerá continuá-los na próxima vez que for iniciado.</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Open Music Files</source>
        <translation>Abrir arquivos de música</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Preferências</translation>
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
        <translation>Não foi possível abrir o projeto.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Selecionar arquivo XML da biblioteca</translation>
    </message>
    <message>
        <source>Clean Up iTunes</source>
        <translation>Limpar biblioteca</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>Limpar duplicatas</translation>
    </message>
</context>
<context>
    <name>FixText</name>
    <message numerus="yes">
        <source>Scanned %n song(s).</source>
        <translation>
            <numerusform>%n música escaneada.</numerusform>
            <numerusform>%n músicas escaneadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still not fixed.</source>
        <translation>
            <numerusform>%n música ainda não corrigida.</numerusform>
            <numerusform>%n músicas ainda não corrigidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artwork.</source>
        <translation>
            <numerusform>%n música sem capa.</numerusform>
            <numerusform>%n músicas sem capa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be written and were not fixed. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>Não foi possível gravar %n música, e ela não foi corrigida. Verifique se ela existe no seu computador.</numerusform>
            <numerusform>Não foi possível gravar %n músicas, e elas não foram corrigidas. Verifique se elas existem no seu computador.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) cannot be written. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n música não pode ser gravada. Verifique se ela existe no seu computador.</numerusform>
            <numerusform>%n músicas não podem ser gravadas. Verifique se elas existem no seu computador.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without album.</source>
        <translation>
            <numerusform>%n música sem álbum corrigida.</numerusform>
            <numerusform>%n músicas sem álbum corrigidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without album.</source>
        <translation>
            <numerusform>%n música sem álbum.</numerusform>
            <numerusform>%n músicas sem álbum.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artist.</source>
        <translation>
            <numerusform>%n música sem artista corrigida.</numerusform>
            <numerusform>%n músicas sem artista corrigidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artist.</source>
        <translation>
            <numerusform>%n música sem artista.</numerusform>
            <numerusform>%n músicas sem artista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artwork.</source>
        <translation>
            <numerusform>%n música sem capa corrigida.</numerusform>
            <numerusform>%n músicas sem capa corrigidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n problem(s).</source>
        <translation>
            <numerusform>%n problema corrigido.</numerusform>
            <numerusform>%n problemas corrigidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still unrecognized.</source>
        <translation>
            <numerusform>%n música ainda não reconhecida.</numerusform>
            <numerusform>%n músicas ainda não reconhecidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s).</source>
        <translation>
            <numerusform>%n música corrigida.</numerusform>
            <numerusform>%n músicas corrigidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) still not fixed.</source>
        <translation>
            <numerusform>%n problema ainda não corrigido.</numerusform>
            <numerusform>%n problemas ainda não corrigidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n duplicate(s).</source>
        <translation>
            <numerusform>%n duplicata encontrada.</numerusform>
            <numerusform>%n duplicatas encontradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate(s). If you are not sure, you can undo the removal.</source>
        <translation>
            <numerusform>%n duplicata removida. Se não tiver certeza, você pode desfazer a remoção.</numerusform>
            <numerusform>%n duplicatas removidas. Se não tiver certeza, você pode desfazer a remoção.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put %n removed song(s) back in place.</source>
        <translation>
            <numerusform>%n música removida voltou ao seu lugar.</numerusform>
            <numerusform>%n músicas removidas voltaram ao seu lugar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) remain.</source>
        <translation>
            <numerusform>Resta %n duplicata.</numerusform>
            <numerusform>Restam %n duplicatas.</numerusform>
        </translation>
    </message>
</context>
</TS>
