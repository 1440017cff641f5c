<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CFixAllPass</name>
    <message>
        <source>Online identification is not configured. Add the recognition service to services.conf in the application data folder.</source>
        <translation>A identificação online não está configurada. Adicione o serviço de reconhecimento ao arquivo services.conf na pasta de dados do aplicativo.</translation>
    </message>
</context>
</TS>
