<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>vq02::ComboComport</name>
    <message>
        <location filename="../configurators/config_vq02/ComboComport.cpp" line="+12"/>
        <source>Select ...</source>
        <translation>Select ...</translation>
    </message>
</context>
<context>
    <name>vq02::FormMain</name>
    <message>
        <location filename="../configurators/config_vq02/FormMain.cpp" line="+77"/>
        <source>Connection parameters</source>
        <translation>Connection parameters</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comport</source>
        <translation>Comport</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <location line="+11"/>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>automatic</source>
        <translation>automatic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>custom</source>
        <translation>custom</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+63"/>
        <location line="+12"/>
        <source>Address RS-485</source>
        <translation>Address RS-485</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compiler</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC address</source>
        <translation>PC address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller address</source>
        <translation>Controller address</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+61"/>
        <source>Logging frequency [min]</source>
        <translation>Logging frequency [min]</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+61"/>
        <source>Sampling frequency [ms]</source>
        <translation>Sampling frequency [ms]</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Process counter</source>
        <translation>Process counter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page WR</source>
        <translation>Page WR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page RD</source>
        <translation>Page RD</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Back to start</source>
        <translation>Back to start</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PC connection parameters</source>
        <translation>PC connection parameters</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Controller connection parameters</source>
        <translation>Controller connection parameters</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data bits, stop bits, parity</source>
        <translation>Data bits, stop bits, parity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max. trasmit errors</source>
        <translation>Max. transmit errors</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Connection params</source>
        <translation>Connection params</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete recordings</source>
        <translation>Delete recordings</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear process counter</source>
        <translation>Clear process counter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Logging</source>
        <translation>Logging</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wait ...</source>
        <translation>Wait ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialization VQ-01</source>
        <translation>Initialization VQ-01</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restart device</source>
        <translation>Restart device</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Current state:</source>
        <translation>Current state:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected controller readings</source>
        <translation>Connected controller readings</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Controller readings</source>
        <translation>Controller readings</translation>
    </message>
</context>
<context>
    <name>vq02::FormWait</name>
    <message>
        <location filename="../configurators/config_vq02/FormWait.cpp" line="+17"/>
        <source>Wait ...</source>
        <translation>Wait ...</translation>
    </message>
</context>
<context>
    <name>vq02::SearchProgressWindow</name>
    <message>
        <location filename="../configurators/config_vq02/SearchProgressWindow.cpp" line="+17"/>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
</context>
<context>
    <name>vq02::TransmissionResult</name>
    <message>
        <location filename="../configurators/TransmissionResultText.cpp" line="+23"/>
        <source>Transmisja poprawna</source>
        <translation>Transmission correct</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port jest używany</source>
        <translation>Port is in use</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmisja z zakłóceniami</source>
        <translation>Transmission disturbed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device not responding</source>
        <translation>Device not responding</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>port missing</source>
        <translation>port missing</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>port busy or not accessible</source>
        <translation>port busy or not accessible</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>bad answer</source>
        <translation>bad answer</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>port error</source>
        <translation>port error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no answer</source>
        <translation>no answer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2, code %3)</source>
        <translation>%1 (%2, code %3)</translation>
    </message>
</context>
<context>
    <name>vq02::Vq02CommandLine</name>
    <message>
        <location filename="../configurators/Vq02CommandLine.cpp" line="+66"/>
        <source>Unknown parameter %1. Nothing was sent.</source>
        <translation>Unknown parameter %1. Nothing was sent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Parameter %1 is given twice with different values (%2, %3). Nothing was sent.</source>
        <translation>Parameter %1 is given twice with different values (%2, %3). Nothing was sent.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Invalid parameter %1:%2 - the port is given by its number (/COM:3 for COM3). Nothing was sent.</source>
        <translation>Invalid parameter %1:%2 - the port is given by its number (/COM:3 for COM3). Nothing was sent.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid parameter %1:%2 - the address is a number from 0 to 255. Nothing was sent.</source>
        <translation>Invalid parameter %1:%2 - the address is a number from 0 to 255. Nothing was sent.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unknown command /COMMAND:%1 - the only command is RESTART. Nothing was sent.</source>
        <translation>Unknown command /COMMAND:%1 - the only command is RESTART. Nothing was sent.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dostępne parametry: </source>
        <translation>Available parameters: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>/? lub ?</source>
        <translation>/? or ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>informacja o parametrach</source>
        <translation>information on the parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wybranie portu X</source>
        <translation>selects port X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wybranie prędkości Y </source>
        <translation>selects baud rate Y </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wybranie adresu Z </source>
        <translation>selects address Z </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>plecenie P do wykonania, aktualnie dostępne polecenie RESTART</source>
        <translation>command P to run; the only command now is RESTART</translation>
    </message>
</context>
<context>
    <name>vq02::Vq02MainModel</name>
    <message>
        <location filename="../configurators/Vq02MainModel.cpp" line="+119"/>
        <source>Nie mogę otworzyć portu: %1</source>
        <translation>Cannot open port: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Check connected device - This is not VQ-02!</source>
        <translation>Check connected device - This is not VQ-02!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device not responding!</source>
        <translation>Device not responding!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port COM%1 is not a port of this computer. Nothing was sent.</source>
        <translation>Port COM%1 is not a port of this computer. Nothing was sent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The restart needs the port: add /COM:&lt;number&gt;. Nothing was sent.</source>
        <translation>The restart needs the port: add /COM:&lt;number&gt;. Nothing was sent.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No comports found!</source>
        <translation>No comports found!</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Communication with VQ-02 correct, but configuration is not possible. Probably because a new type of controller is connected. Please try to disconnect the controller and restart VQ-02 to do the configuration. </source>
        <translation>Communication with VQ-02 correct, but configuration is not possible. Probably because a new type of controller is connected. Please try to disconnect the controller and restart VQ-02 to do the configuration. </translation>
    </message>
    <message>
        <location line="+123"/>
        <location line="+26"/>
        <source>Settings sent.</source>
        <translation>Settings sent.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sending default values and init VQ-02.</source>
        <translation>Sending default values and init VQ-02.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Init settings sent.</source>
        <translation>Init settings sent.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Device restarted</source>
        <translation>Device restarted</translation>
    </message>
</context>
</TS>
