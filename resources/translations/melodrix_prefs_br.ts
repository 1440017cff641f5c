<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CBugReport</name>
    <message>
        <source>Your Name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Relatório de erro</translation>
    </message>
    <message>
        <source>Describe the problem here.</source>
        <translation>Descreva o problema aqui.</translation>
    </message>
    <message>
        <source>Invalid email address. Please enter a correct one.</source>
        <translation>Endereço de e-mail inválido. Digite um endereço correto.</translation>
    </message>
</context>
<context>
    <name>CGeneralWidget</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Fix:</source>
        <translation>Corrigir:</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Músicas sem capa</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Músicas sem artista</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Músicas sem álbum</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Músicas sem arquivo original</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags</source>
        <translation>Substituir as tags existentes das músicas</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags with the information from the recognition service. This corrects wrong tags, but also overwrites tags you edited yourself.</source>
        <translation>Substitui as tags existentes das músicas pelas informações do serviço de reconhecimento. Isso corrige tags erradas, mas também sobrescreve as tags que você editou.</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>Não foi possível conectar ao servidor de e-mail.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>O servidor de e-mail não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>O servidor de e-mail recusou o login.</translation>
    </message>
    <message>
        <source>The mail server refused the report.</source>
        <translation>O servidor de e-mail recusou o relatório.</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Não foi possível enviar o relatório.</translation>
    </message>
    <message>
        <source>A bug report is still being sent. Please wait until it has finished.</source>
        <translation>Um relatório de erro ainda está sendo enviado. Aguarde até que termine.</translation>
    </message>
    <message>
        <source>Bug reports cannot be sent: no mail account is configured in services.conf.</source>
        <translation>Não é possível enviar relatórios de erro: nenhuma conta de e-mail está configurada no arquivo services.conf.</translation>
    </message>
    <message>
        <source>Your bug report has been sent. Thank you!</source>
        <translation>Seu relatório de erro foi enviado. Obrigado!</translation>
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
        <source>Could not check for updates. Please check the network connection and try again later.</source>
        <translation>Não foi possível verificar atualizações. Verifique a conexão de rede e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>You are using the newest version.</source>
        <translation>Você está usando a versão mais recente.</translation>
    </message>
    <message>
        <source>The bug report could not be sent.</source>
        <translation>Não foi possível enviar o relatório de erro.</translation>
    </message>
    <message>
        <source>The bug report could not be sent. Would you like to send it by email yourself?</source>
        <translation>Não foi possível enviar o relatório de erro. Deseja enviá-lo por e-mail?</translation>
    </message>
    <message>
        <source>A new version of %1 is available.
Current version: %2
New version: %3

Would you like to update?</source>
        <translation>Uma nova versão do %1 está disponível.
Versão atual: %2
Nova versão: %3

Deseja atualizar?</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update service is configured in services.conf.</source>
        <translation>Não é possível verificar atualizações: nenhum serviço de atualização está configurado em services.conf.</translation>
    </message>
</context>
<context>
    <name>CNetWidget</name>
    <message>
        <source>None</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Tipo de proxy:</translation>
    </message>
    <message>
        <source>Proxy host:</source>
        <translation>Servidor proxy:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Porta do proxy:</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Usuário do proxy:</translation>
    </message>
    <message>
        <source>Proxy password:</source>
        <translation>Senha do proxy:</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizações</translation>
    </message>
</context>
<context>
    <name>CUpdateWidget</name>
    <message>
        <source>Update every day</source>
        <translation>Verificar diariamente</translation>
    </message>
    <message>
        <source>Update every week</source>
        <translation>Verificar semanalmente</translation>
    </message>
    <message>
        <source>Update every month</source>
        <translation>Verificar mensalmente</translation>
    </message>
    <message>
        <source>Check for updates automatically.</source>
        <translation>Verificar atualizações automaticamente.</translation>
    </message>
    <message>
        <source>Number of days between update checks (at least 1)</source>
        <translation>Número de dias entre as verificações de atualização (no mínimo 1)</translation>
    </message>
</context>
<context>
    <name>WhatsNew</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
</TS>
