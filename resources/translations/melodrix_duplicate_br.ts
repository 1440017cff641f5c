<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CDuplicate</name>
    <message>
        <source>    Remove File</source>
        <translation>    Remover arquivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source> duplicates</source>
        <translation> duplicatas</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>Tem certeza de que deseja remover todos os arquivos?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo remove failed. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>Falha ao desfazer. Agora existe um arquivo no local da música; a cópia removida continua na Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>Falha ao desfazer. A cópia removida não está dentro da Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. No remove history found in the Vornik_Trash.</source>
        <translation>Falha ao desfazer. Nenhum histórico de remoção encontrado na Vornik_Trash.</translation>
    </message>
    <message>
        <source>Restore music failed</source>
        <translation>Falha ao restaurar a música</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>%1 duplicata(s) removida(s). Se não tiver certeza, você pode desfazer a remoção.</translation>
    </message>
    <message>
        <source>%1 duplicate(s) could not be moved to the trash.</source>
        <translation>%1 duplicata(s) não puderam ser movidas para a lixeira.</translation>
    </message>
    <message>
        <source>Playback failure!</source>
        <translation>Falha na reprodução!</translation>
    </message>
    <message>
        <source>Melodrix will clear the duplicates removal
history that exists over %1 day(s) in %2 seconds.</source>
        <translation>O Melodrix vai limpar o histórico de remoção
de duplicatas com mais de %1 dia(s) em %2 segundos.</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Arquivo danificado: ele dura menos do que informa ou não pode ser decodificado. Ele nunca é a cópia mantida.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Please choose one scanning
mode to search duplicates.</source>
        <translation>Escolha um modo de verificação
para procurar duplicatas.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Verificação rápida</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Verificação profunda</translation>
    </message>
    <message>
        <source>It might take some time to
determine duplicates with acoustic
fingerprint. Please be patient.</source>
        <translation>Detectar duplicatas por impressão
acústica pode levar algum tempo.
Tenha paciência, por favor.</translation>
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
        <source>File size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Match Degree: </source>
        <translation>Grau de correspondência: </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>   Show Remove History</source>
        <translation>   Mostrar histórico de remoção</translation>
    </message>
</context>
<context>
    <name>CDuptOptWidget</name>
    <message>
        <source>    Name</source>
        <translation>    Nome</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Scan iTunes</source>
        <translation>Verificar iTunes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Automatically clear the duplicates removal history that exists over</source>
        <translation>Limpar automaticamente o histórico de remoção de duplicatas com mais de</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>dia(s).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CWarnMessage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
