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
        <source>Music database powered by ACRcloud</source>
        <translation>Banco de dados musical fornecido pela ACRcloud</translation>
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
        <translation>Página inicial:</translation>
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
        <translation>Pontuação da lista de músicas: </translation>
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
        <translation>  Tentar de novo</translation>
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
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>Melodrix is the only tool you need to tidy your music library!</source>
        <translation>Melodrix é a única ferramenta de que você precisa para organizar sua biblioteca de músicas!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Música da biblioteca</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Analyzing Library: </source>
        <translation>Analisando biblioteca: </translation>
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
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Relatar erro</translation>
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
        <source>Translate Melodrix Mac for us</source>
        <translation>Traduza o Melodrix Mac para nós</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>You can </source>
        <translation>Você pode </translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Aplicar resultado</translation>
    </message>
    <message>
        <source> now, or </source>
        <translation> agora, ou </translation>
    </message>
    <message>
        <source> to continue next time.</source>
        <translation> para continuar da próxima vez.</translation>
    </message>
    <message>
        <source>Uh, mess library. It is urgent to clean up your music now. Let&apos;s start.</source>
        <translation>Nossa, biblioteca bagunçada. É urgente organizar suas músicas. Vamos começar.</translation>
    </message>
    <message>
        <source>Dear, how mess your library is. May I help you clean up it?</source>
        <translation>Nossa, como sua biblioteca está bagunçada. Posso ajudar a organizá-la?</translation>
    </message>
    <message>
        <source>Oops, music library in chaos! Go ahead to clean up them now.</source>
        <translation>Opa, biblioteca em caos! Organize agora mesmo.</translation>
    </message>
    <message>
        <source>It looks OK. But the library looks incomplete. Why not Fix All and perfect them?</source>
        <translation>Parece bom, mas a biblioteca está incompleta. Por que não corrigir tudo e deixá-la perfeita?</translation>
    </message>
    <message>
        <source>Looks OK but you&apos;d better clean up your library soon. Why not let me help you, darling?</source>
        <translation>Parece bom, mas é melhor organizar sua biblioteca logo. Posso ajudar?</translation>
    </message>
    <message>
        <source>Oh, dear, just slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Vá com calma e cuide das suas lindas músicas. Elas precisam da sua atenção.</translation>
    </message>
    <message>
        <source>Nice library list. Take a little time will make it more charming. Go to Fix All.</source>
        <translation>Bela biblioteca. Um pouco de tempo a deixará ainda mais charmosa. Vá para Corrigir tudo.</translation>
    </message>
    <message>
        <source>How considerate you are. I can not wait to listen to them any more.</source>
        <translation>Como você é cuidadoso. Mal posso esperar para ouvi-las.</translation>
    </message>
    <message>
        <source>I can&apos;t believe!  You get such a good result. Wanna break the record?</source>
        <translation>Inacreditável!  Que ótimo resultado. Quer quebrar o recorde?</translation>
    </message>
    <message>
        <source>Almost perfect. Only one click will organize them well. Just go!</source>
        <translation>Quase perfeito. Um clique organiza tudo. Vamos lá!</translation>
    </message>
    <message>
        <source>You won&apos;t believe me. Few songs are incomplete. Just one click will recover them.</source>
        <translation>Você não vai acreditar: poucas músicas estão incompletas. Um clique as recupera.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic power to make it better. Wanna experience?</source>
        <translation>Excelente! Mas tenho o poder mágico de deixar ainda melhor. Quer experimentar?</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 música(s) escaneada(s), %2 sem capa.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 música(s) sem permissão de escrita não corrigida(s), verifique se existem no seu computador.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 música(s) escaneada(s), %2 sem permissão de escrita, verifique se existem no seu computador.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>%1 música(s) sem álbum corrigida(s). Ainda %2 não corrigida(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 música(s) escaneada(s), %2 sem álbum.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>%1 música(s) sem artista corrigida(s). Ainda %2 não corrigida(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 música(s) escaneada(s), %2 sem artista.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>%1 música(s) sem capa corrigida(s). Ainda %2 não corrigida(s).</translation>
    </message>
    <message>
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>%1 problema(s) corrigido(s). Ainda %2 música(s) não reconhecida(s).</translation>
    </message>
    <message>
        <source>Congrats! Your library looks great now. You can apply all the results now.</source>
        <translation>Parabéns! Sua biblioteca está ótima. Você já pode aplicar todos os resultados.</translation>
    </message>
    <message>
        <source>Relax now. Let me take you to start a great music feast.</source>
        <translation>Relaxe. Vamos começar uma grande festa musical.</translation>
    </message>
    <message>
        <source>Results applyed.</source>
        <translation>Resultados aplicados.</translation>
    </message>
    <message>
        <source>Results applyed. You can try fix again.</source>
        <translation>Resultados aplicados. Você pode tentar corrigir novamente.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 música(s), %2 problema(s) corrigido(s). Ainda %3 problema(s) não corrigido(s).</translation>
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
        <source>Hah, no duplicaites on your PC. Satisfied?</source>
        <translation>Rá, nenhuma duplicata no seu PC. Satisfeito?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off--no duplicates found today.</source>
        <translation>Hum! Estou de folga hoje: nenhuma duplicata encontrada.</translation>
    </message>
    <message>
        <source>We&apos;re double checked everything. You&apos;re clear now.</source>
        <translation>Verificamos tudo duas vezes. Está tudo certo.</translation>
    </message>
    <message>
        <source>You won&apos;t believe me, but there are no duplicates on your PC.</source>
        <translation>Você não vai acreditar, mas não há duplicatas no seu PC.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I&apos;ll scan all files and cleaned them up in advance.</source>
        <translation>Uau. Parece que alguém sabia que eu ia escanear tudo e organizou antes.</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Inacreditável! Nenhuma música não reconhecida ou duplicata encontrada!</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Rá, nada encontrado. Você deve estar brincando de esconde-esconde comigo.</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>Nenhum arquivo de música encontrado. Volte e tente novamente.</translation>
    </message>
    <message>
        <source>No valid iTunes library xml file found. Please go back and try again.</source>
        <translation>Nenhum arquivo XML válido da biblioteca do iTunes encontrado. Volte e tente novamente.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Arquivo de projeto inválido. Volte e tente novamente.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean-up duplicate songs in your music library!</source>
        <translation>Deixe o Melodrix limpar as músicas duplicadas da sua biblioteca!</translation>
    </message>
    <message>
        <source>Drag-and-drop or Add music files or folder(s) to find duplicates.</source>
        <translation>Arraste e solte ou adicione arquivos ou pastas de música para encontrar duplicatas.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Duplicatas encontradas. Deixe-me ajudar a removê-las e manter sua biblioteca limpa.</translation>
    </message>
    <message>
        <source>Dear, why not let me help you clean up duplicates immediately?</source>
        <translation>Que tal eu ajudar a limpar as duplicatas agora mesmo?</translation>
    </message>
    <message>
        <source>Duplicates appeared. Wanna tidy them and make your library clean?</source>
        <translation>Apareceram duplicatas. Quer organizá-las e deixar sua biblioteca limpa?</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Duplicatas encontradas. Clique em Remover para limpá-las facilmente.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), found %2 duplicates.</source>
        <translation>%1 música(s) escaneada(s), %2 duplicata(s) encontrada(s).</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>%1 duplicata(s) removida(s). Se não tiver certeza, você pode desfazer a remoção.</translation>
    </message>
    <message>
        <source>Congratulations! Duplicates has been removed successfully.</source>
        <translation>Parabéns! As duplicatas foram removidas com sucesso.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Carregando, aguarde...</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and explore the world of music?</source>
        <translation>Pausado. Quer continuar e explorar o mundo da música?</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Pausado.</translation>
    </message>
    <message>
        <source>Continue to fix, please wait a moment.</source>
        <translation>Continuando a correção, aguarde um momento.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Corrigindo músicas sem capa do álbum: %1</translation>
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
        <source>Paused. Wanna continue and experience a new library?</source>
        <translation>Pausado. Quer continuar e conhecer uma nova biblioteca?</translation>
    </message>
    <message>
        <source>Continue to apply the results,please wait a moment.</source>
        <translation>Continuando a aplicar os resultados, aguarde um momento.</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Aplicando os resultados, aguarde um momento.</translation>
    </message>
    <message>
        <source>Removing duplicates music, please wait...</source>
        <translation>Removendo músicas duplicadas, aguarde...</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Continuar</translation>
    </message>
    <message>
        <source>Oops! An error occurred in loading iTunes
library. Please set in iTunes: Preference&gt;
Advance&gt;Share iTunes Library XML with other
application,and Click Try Again to continue.</source>
        <translation>Ops! Ocorreu um erro ao carregar a biblioteca
do iTunes. Configure no iTunes: Preferências&gt;
Avançado&gt;Compartilhar XML da Biblioteca do iTunes com outros
aplicativos, e clique em Tentar novamente para continuar.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Wanna try again?</source>
        <translation>Inacreditável, nenhum arquivo de música encontrado! Quer tentar de novo?</translation>
    </message>
    <message>
        <source>Hah,nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Rá, nada encontrado. Você deve estar brincando de &quot;esconde-esconde&quot; comigo.</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Preparando o relatório, aguarde um momento...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Verificando as músicas, aguarde um momento...</translation>
    </message>
    <message>
        <source>Processing failed songs list, please wait...</source>
        <translation>Processando a lista de músicas com falha, aguarde...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace songs meta and apply the result?</source>
        <translation>Tem certeza de que deseja substituir os metadados das músicas e aplicar o resultado?</translation>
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
        <translation>O Melodrix está limpando as músicas duplicadas.</translation>
    </message>
    <message>
        <source>Continue to scan music library,please wait a moment.</source>
        <translation>Continuando a verificar a biblioteca, aguarde um momento.</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home?</source>
        <translation>Tem certeza de que deseja voltar ao início?</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home? If back, the scanning results will not be saved.</source>
        <translation>Tem certeza de que deseja voltar ao início? Se voltar, os resultados da verificação não serão salvos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>Aplicar os novos resultados?</translation>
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
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Limpar o iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Abrir arquivos de música</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Carregar resultado salvo</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Limpar duplicatas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Não foi possível carregar o resultado salvo.</translation>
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
        <translation>Escolher o arquivo XML da biblioteca</translation>
    </message>
</context>
</TS>
