<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>info</name>
    <message>
        <source>Program „Lumora II”, zwany dalej Programem,
jest własnością swojego autora. Program jest
oprogramowaniem typu freeware, co oznacza, że
można go bezpłatnie używać i przekazywać innym.
Programu nie wolno sprzedawać ani przekazywać
odpłatnie. Wolno go rozpowszechniać wyłącznie
w postaci, w jakiej istnieje. Autor dołożył wszelkich
starań, aby Program działał poprawnie, ale nie ponosi
odpowiedzialności za szkody wynikłe z jego używania.
</source>
        <translation>The program “Lumora II”, hereafter the Program,
is the property of its author. The Program is
freeware, which means that it may be used and
passed on to others free of charge. The Program
may not be sold or passed on for payment. It may
be distributed only in the form in which it exists.
The author has taken every care that the Program
works correctly, but accepts no liability for any
damage arising from its use.
</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Połącz się ze stroną internetową</source>
        <translation>Visit the website</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Program description</translation>
    </message>
    <message>
        <source>Program umożliwia obserwację wyniku jednoczesnej *dyfrakcji i interferencji *fal świetlnych, zachodzących podczas przejścia płaskiej fali świetlnej przez przesłonę z *dwoma szczelinami*. Dla szczelin o skończonej szerokości (a nie punktowych) interferujące fale dają obraz, w którym prążki – inaczej niż w doświadczeniu Younga – nie mają jednakowego natężenia, lecz układają się zgodnie z obrazem dyfrakcyjnym pojedynczej szczeliny. 
Natężenie światła w obrazie interferencyjnym dwóch szczelin punktowych opisuje równanie: I_{int} = I_{0}cos^{2}[β], gdzie [β = π]dsin[θ/λ], przy czym d oznacza odległość między szczelinami, [λ ]jest długością fali światła, a [θ ]jest kątem, pod jakim światło ze szczelin dociera do punktu P ekranu ustawionego za szczelinami. 
Natomiast natężenie fali ugiętej na jednej szczelinie opisuje równanie: I_{dyfr.} = I_{0}(sin[α/α])^{2}, gdzie [α = π]asin[θ/λ], przy czym a oznacza szerokość szczeliny. 
Łączny efekt otrzymuje się, zastępując w równaniu obrazu interferencyjnego stałą amplitudę (szczeliny punktowe) rzeczywistym natężeniem dyfrakcyjnym (szczeliny o skończonej szerokości), co prowadzi do równania: I = I_{0}cos^{2}[β](sin[α/α])^{2}
Wynik ten opisuje dwa fakty: 1) w danym punkcie ekranu natężenie światła pochodzącego z każdej szczeliny z osobna odpowiada obrazowi dyfrakcyjnemu tej szczeliny; 2) obrazy dyfrakcyjne obu szczelin nakładają się, a fale interferują, więc wypadkowy obraz jest *iloczynem czynnika interferencyjnego i dyfrakcyjnego. *
W programie suwaki zmieniają szerokość szczeliny a, odległość między szczelinami d, odległość L szczelin od ekranu oraz długość fali [λ ]i pozwalają obserwować, jak obraz dyfrakcyjny zależy od tych parametrów.
Więcej informacji o dyfrakcji można znaleźć w notatkach do wykładów z fizyki (wykład 29), dostępnych na stronie &lt;http://www.lumora.example/wyklady/&gt;.</source>
        <translation>The program lets you observe the combined result of the *diffraction and interference *of light waves that take place when a plane light wave passes through a barrier with *two slits*. For slits of finite width (rather than point-like ones) the interfering waves give a pattern in which the fringes – unlike in Young’s experiment – are not all equally intense, but follow the diffraction pattern of a single slit. 
The intensity of light in the interference pattern of two point-like slits is given by the equation: I_{int} = I_{0}cos^{2}[β], where [β = π]dsin[θ/λ], d being the distance between the slits, [λ ]the wavelength of the light and [θ ]the angle at which light from the slits reaches a point P of a screen placed behind the slits. 
The intensity of the wave diffracted by a single slit, on the other hand, is given by the equation: I_{diff} = I_{0}(sin[α/α])^{2}, where [α = π]asin[θ/λ], a being the width of the slit. 
The combined effect is found by replacing, in the equation of the interference pattern, the constant amplitude (point-like slits) with the actual diffracted intensity (slits of finite width), which leads to the equation: I = I_{0}cos^{2}[β](sin[α/α])^{2}
This result states two facts: 1) at a given point of the screen the intensity of the light from each slit on its own follows the diffraction pattern of that slit; 2) the diffraction patterns of the two slits overlap and the waves interfere, so the resulting pattern is the *product of the interference factor and the diffraction factor. *
In the program the scroll bars change the slit width a, the distance d between the slits, the distance L from the slits to the screen and the wavelength [λ ]and let you see how the diffraction pattern depends on these parameters.
More about diffraction can be found in the physics lecture notes (lecture 29) at &lt;http://www.lumora.example/wyklady/&gt;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Skróty i pomiary</source>
        <translation>Keys and measuring</translation>
    </message>
</context>
<context>
    <name>lesson</name>
    <message>
        <source>yes albo no</source>
        <translation>yes or no</translation>
    </message>
    <message>
        <source>on albo off</source>
        <translation>on or off</translation>
    </message>
    <message>
        <source>off albo położenie od −180 do 180 mm, co 1 mm</source>
        <translation>off or a position from −180 to 180 mm, in steps of 1 mm</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 albo fit</source>
        <translation>1, 2, 3, 4 or fit</translation>
    </message>
    <message>
        <source>od %1 do %2 %4, co %3 %4</source>
        <translation>from %1 to %2 %4 in steps of %3 %4</translation>
    </message>
    <message>
        <source>to nie jest plik doświadczenia programu Lumora (pierwszy wiersz nie brzmi „%1 %2”)</source>
        <translation>it is not a Lumora experiment file (its first line is not “%1 %2”)</translation>
    </message>
    <message>
        <source>wersja „%1” pliku doświadczenia, a ten program zna wersję %2</source>
        <translation>experiment file version “%1”, and this program knows version %2</translation>
    </message>
    <message>
        <source>to nie jest plik doświadczenia programu Lumora (to nie jest tekst UTF-8)</source>
        <translation>it is not a Lumora experiment file (it is not UTF-8 text)</translation>
    </message>
    <message>
        <source>wiersz nie ma postaci „klucz = wartość”</source>
        <translation>the line is not of the form “key = value”</translation>
    </message>
    <message>
        <source>klucz „%1” podany drugi raz</source>
        <translation>the key “%1” is given a second time</translation>
    </message>
    <message>
        <source>niedozwolona wartość „%1” klucza „%2”; dozwolone %3</source>
        <translation>value “%1” of the key “%2” is not allowed; allowed: %3</translation>
    </message>
    <message>
        <source>plik doświadczenia jest pusty</source>
        <translation>the experiment file is empty</translation>
    </message>
    <message>
        <source>nie można otworzyć doświadczenia „%1”: %2.</source>
        <translation>cannot open the experiment “%1”: %2.</translation>
    </message>
    <message>
        <source>kod zadania, osiem liter i cyfr</source>
        <translation>a task code, eight letters and digits</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>code</translation>
    </message>
    <message>
        <source>ukryte</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>tolerancja [%]</source>
        <translation>tolerance [%]</translation>
    </message>
    <message>
        <source>monochromatic, white albo bulb</source>
        <translation>monochromatic, white or bulb</translation>
    </message>
</context>
<context>
    <name>measuring</name>
    <message>
        <source>x = %1 cm</source>
        <translation>x = %1 cm</translation>
    </message>
    <message>
        <source>Δx = %1 cm</source>
        <translation>Δx = %1 cm</translation>
    </message>
    <message>
        <source>%1 (%2 mm)</source>
        <translation>%1 (%2 mm)</translation>
    </message>
    <message>
        <source>%1, natężenie %2</source>
        <translation>%1, intensity %2</translation>
    </message>
    <message>
        <source>, jasny prążek rzędu %1</source>
        <translation>, bright fringe of order %1</translation>
    </message>
    <message>
        <source>linijka: %1, %2 odstępu prążków</source>
        <translation>ruler: %1, %2 fringe spacings</translation>
    </message>
    <message>
        <source>maksimum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>%1, maksimum jasnego prążka</source>
        <translation>%1, maximum of a bright fringe</translation>
    </message>
    <message>
        <source>kursor o 1 mm w lewo</source>
        <translation>cursor 1 mm to the left</translation>
    </message>
    <message>
        <source>kursor o 1 mm w prawo</source>
        <translation>cursor 1 mm to the right</translation>
    </message>
    <message>
        <source>kursor o 1 cm w lewo</source>
        <translation>cursor 1 cm to the left</translation>
    </message>
    <message>
        <source>kursor o 1 cm w prawo</source>
        <translation>cursor 1 cm to the right</translation>
    </message>
    <message>
        <source>kursor na lewy brzeg ekranu</source>
        <translation>cursor to the left edge of the screen</translation>
    </message>
    <message>
        <source>kursor na prawy brzeg ekranu</source>
        <translation>cursor to the right edge of the screen</translation>
    </message>
    <message>
        <source>kursor na poprzednie maksimum krzywej</source>
        <translation>cursor to the previous maximum of the curve</translation>
    </message>
    <message>
        <source>kursor na następne maksimum krzywej</source>
        <translation>cursor to the next maximum of the curve</translation>
    </message>
    <message>
        <source>początek linijki przy kursorze, drugi raz jej koniec</source>
        <translation>starts the ruler at the cursor; pressed again, ends it</translation>
    </message>
    <message>
        <source>wskaźnik nad wykresem lub ekranem</source>
        <translation>pointer over the chart or the screen</translation>
    </message>
    <message>
        <source>odczyt położenia x i natężenia I/I₀, przy maksimum jego rząd m</source>
        <translation>shows the position x and the intensity I/I₀, and at a maximum its order m</translation>
    </message>
    <message>
        <source>przeciągnięcie lewym przyciskiem</source>
        <translation>dragging with the left button</translation>
    </message>
    <message>
        <source>linijka: długość Δx i liczba odstępów prążków λL/d</source>
        <translation>ruler: length Δx and the number of fringe spacings λL/d</translation>
    </message>
    <message>
        <source>przeciągnięcie z wciśniętym Shift</source>
        <translation>dragging with Shift held</translation>
    </message>
    <message>
        <source>końce linijki na maksimach krzywej</source>
        <translation>the ruler’s ends snap to maxima of the curve</translation>
    </message>
    <message>
        <source>kliknięcie wykresu z wciśniętym Ctrl</source>
        <translation>clicking the chart with Ctrl held</translation>
    </message>
    <message>
        <source>kursor w tym miejscu; zostaje, gdy zmieniasz parametry</source>
        <translation>puts the cursor there; it stays while you change the parameters</translation>
    </message>
    <message>
        <source>kliknięcie obok obrazów</source>
        <translation>clicking beside the pictures</translation>
    </message>
    <message>
        <source>usuwa linijkę</source>
        <translation>removes the ruler</translation>
    </message>
    <message>
        <source>Kursor pomiarowy (gdy obrazy mają fokus, po Ctrl+M)</source>
        <translation>Measuring cursor (when the pictures have the focus, after Ctrl+M)</translation>
    </message>
    <message>
        <source>kliknięcie wykresu z wciśniętymi Ctrl i Shift</source>
        <translation>clicking the chart with Ctrl and Shift held</translation>
    </message>
    <message>
        <source>kursor na najbliższym maksimum krzywej</source>
        <translation>the cursor on the nearest maximum of the curve</translation>
    </message>
    <message>
        <source>odniesienie</source>
        <translation>reference</translation>
    </message>
    <message>
        <source>%1, luminancja %2</source>
        <translation>%1, luminance %2</translation>
    </message>
    <message>
        <source>odniesienie: %1</source>
        <translation>reference: %1</translation>
    </message>
</context>
<context>
    <name>optics</name>
    <message>
        <source>NM</source>
        <translation>NM</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Błąd arytmetyczny w obliczeniu natężenia: %1.</source>
        <translation>Arithmetic error in computing the intensity: %1.</translation>
    </message>
    <message>
        <source>niedozwolona operacja</source>
        <translation>invalid operation</translation>
    </message>
    <message>
        <source>dzielenie przez zero</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>przepełnienie</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>długość fali λ</source>
        <translation>wavelength λ</translation>
    </message>
    <message>
        <source>nm</source>
        <translation>nm</translation>
    </message>
    <message>
        <source>odległość szczelin d</source>
        <translation>slit spacing d</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>odległość od ekranu L</source>
        <translation>distance to the screen L</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>szerokość szczelin a</source>
        <translation>slit width a</translation>
    </message>
    <message>
        <source>położenie na ekranie x</source>
        <translation>position on the screen x</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>nie ma platformy „%1” z QT_QPA_PLATFORM; dostępne: %2.</source>
        <translation>QT_QPA_PLATFORM names no platform “%1”; there are: %2.</translation>
    </message>
    <message>
        <source>”, „</source>
        <translation>”, “</translation>
    </message>
    <message>
        <source>nie można połączyć się z ekranem „%1”.</source>
        <translation>cannot connect to the display “%1”.</translation>
    </message>
    <message>
        <source>platforma „%1” nie może się uruchomić.</source>
        <translation>the platform “%1” cannot start.</translation>
    </message>
    <message>
        <source>brak ekranu: zmienne DISPLAY i WAYLAND_DISPLAY są puste; okno nie ma gdzie się otworzyć.</source>
        <translation>no display: the variables DISPLAY and WAYLAND_DISPLAY are empty; the window has nowhere to open.</translation>
    </message>
    <message>
        <source>platforma „%1” nie ma żadnego ekranu; okno nie ma gdzie się otworzyć.</source>
        <translation>the platform “%1” has no screen; the window has nowhere to open.</translation>
    </message>
    <message>
        <source>na ekranie „%1” o głębi kolorów %2 bit/piksel program nie może rysować; potrzeba co najmniej 15 bit/piksel.</source>
        <translation>the program cannot draw on the display “%1” with a colour depth of %2 bits per pixel; it needs at least 15 bits per pixel.</translation>
    </message>
    <message>
        <source>dowiązanie symboliczne prowadzi do pliku, którego nie ma</source>
        <translation>the symbolic link leads to a file that does not exist</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w folderze</source>
        <translation>no permission to write in the folder</translation>
    </message>
    <message>
        <source>nie ma takiego folderu</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>plik byłby za duży</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>nazwa jest za długa</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>zbyt wiele dowiązań symbolicznych</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>urządzenie albo gniazdo nie przyjmuje zapisu</source>
        <translation>the device or socket does not accept writing</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>odbiorca zamknął potok</source>
        <translation>the reader closed the pipe</translation>
    </message>
    <message>
        <source>nie jest otwarte do zapisu</source>
        <translation>not open for writing</translation>
    </message>
    <message>
        <source>plik jest w użyciu</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>błąd systemu %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>nie można pisać na standardowe wyjście: %1.</source>
        <translation>cannot write to standard output: %1.</translation>
    </message>
    <message>
        <source>nie można zapisać pliku „%1”: %2.</source>
        <translation>cannot write the file “%1”: %2.</translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>nazwa nie jest poprawnym tekstem</source>
        <translation>the name is not valid text</translation>
    </message>
    <message>
        <source>nie ma takiego dysku</source>
        <translation>no such drive</translation>
    </message>
    <message>
        <source>nośnik jest chroniony przed zapisem</source>
        <translation>the medium is write-protected</translation>
    </message>
    <message>
        <source>nazwa zawiera znak niedozwolony w systemie Windows</source>
        <translation>the name contains a character that Windows does not allow</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>the file is open in another program</translation>
    </message>
    <message>
        <source>urządzenie nie jest gotowe</source>
        <translation>the device is not ready</translation>
    </message>
    <message>
        <source>nie ma takiego udziału sieciowego</source>
        <translation>no such network share</translation>
    </message>
    <message>
        <source>połączenie sieciowe zostało przerwane</source>
        <translation>the network connection was lost</translation>
    </message>
    <message>
        <source>program antywirusowy zablokował plik</source>
        <translation>an antivirus program blocked the file</translation>
    </message>
    <message>
        <source>błąd systemu Windows nr %1</source>
        <translation>Windows error %1</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>plik jest większy niż %1 KiB</source>
        <translation>the file is larger than %1 KiB</translation>
    </message>
    <message>
        <source>nie ma takiego pliku</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>wiersz %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>system nie pozwala uruchomić kolejnego wątku (za mało pamięci albo limit procesów).</source>
        <translation>the system will not start another thread (too little memory or the process limit reached).</translation>
    </message>
    <message>
        <source>za mało pamięci; program kończy pracę.</source>
        <translation>not enough memory; the program ends.</translation>
    </message>
    <message>
        <source>przez %1 s nikt nie zaczął czytać z tego potoku</source>
        <translation>nobody started reading from this pipe within %1 s</translation>
    </message>
    <message>
        <source>to dowiązanie symboliczne w folderze wspólnym należy do innego użytkownika</source>
        <translation>this symbolic link in a shared folder belongs to another user</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>od %1 do %2 %4, co %3 %4</source>
        <translation>from %1 to %2 %4 in steps of %3 %4</translation>
    </message>
    <message>
        <source>1, 2, 3 albo 4</source>
        <translation>1, 2, 3 or 4</translation>
    </message>
    <message>
        <source>pl, en albo uk</source>
        <translation>pl, en or uk</translation>
    </message>
    <message>
        <source>PLIK</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>szczeliny wąskie wobec długości fali (a &lt;&lt; λ)</source>
        <translation>slits much narrower than the wavelength (a &lt;&lt; λ)</translation>
    </message>
    <message>
        <source>okno N razy większe: 1, 2, 3 albo 4 (bez opcji: jak ostatnio)</source>
        <translation>the window N times larger: 1, 2, 3 or 4 (without it: as last time)</translation>
    </message>
    <message>
        <source>pełny ekran, np. dla rzutnika; F11 albo Esc wraca do okna</source>
        <translation>full screen, e.g. for a projector; F11 or Esc goes back to the window</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>język programu: pl, en albo uk (bez opcji: jak ostatnio albo jak w systemie)</source>
        <translation>the program’s language: pl, en or uk (without it: as last time or as the system’s)</translation>
    </message>
    <message>
        <source>zapisuje obraz okna w PNG, nie otwierając go</source>
        <translation>writes the window’s picture as PNG without opening it</translation>
    </message>
    <message>
        <source>zapisuje natężenie na ekranie w CSV, nie otwierając okna</source>
        <translation>writes the intensity on the screen as CSV without opening the window</translation>
    </message>
    <message>
        <source>wypisuje ten opis i kończy działanie</source>
        <translation>prints this description and exits</translation>
    </message>
    <message>
        <source>wypisuje wersję programu i kończy działanie</source>
        <translation>prints the program’s version and exits</translation>
    </message>
    <message>
        <source>zbędny argument „%1”</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>nieznana opcja „%1”</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>opcja „%1” nie przyjmuje wartości, a podano „%2”</source>
        <translation>option “%1” takes no value, but “%2” was given</translation>
    </message>
    <message>
        <source>opcja „%1” wymaga wartości</source>
        <translation>option “%1” needs a value</translation>
    </message>
    <message>
        <source>opcja „%1” wymaga niepustej wartości</source>
        <translation>option “%1” needs a value that is not empty</translation>
    </message>
    <message>
        <source>opcja „%1” podana więcej niż raz</source>
        <translation>option “%1” given more than once</translation>
    </message>
    <message>
        <source>opcja „%1”: niedozwolona wartość „%2”; dozwolone %3</source>
        <translation>option “%1”: value “%2” not allowed; allowed: %3</translation>
    </message>
    <message>
        <source>opcja „--slit-width”: wartość „%1” nie ma znaczenia przy „--narrow-slits”, gdzie szczeliny są wąskie wobec długości fali</source>
        <translation>option “--slit-width”: the value “%1” has no meaning with “--narrow-slits”, where the slits are much narrower than the wavelength</translation>
    </message>
    <message>
        <source>
Liczby można pisać z kropką albo z przecinkiem: --spacing 0,030.
PLIK „-” to standardowe wyjście: lumora --export-csv - | …
Kod wyjścia: 0 po zamknięciu okna albo zapisaniu plików, 1 po poleceniu
„Koniec”, 2 przy błędnym wywołaniu, braku ekranu albo błędzie zapisu.
</source>
        <translation>
Numbers may be written with a point or a comma: --spacing 0,030.
FILE “-” is standard output: lumora --export-csv - | …
Exit code: 0 once the window is closed or the files are written, 1 after the
command “Quit”, 2 for a wrong call, no display or a file that cannot be written.
</translation>
    </message>
    <message>
        <source>Opcje programu wypisuje „lumora --help”.</source>
        <translation>“lumora --help” lists the program’s options.</translation>
    </message>
    <message>
        <source>Użycie: lumora [opcje] [DOŚWIADCZENIE.lumora]
Dyfrakcja i interferencja światła monochromatycznego na dwóch szczelinach.
Plik doświadczenia otwiera zapisane doświadczenie; opcje podane obok
zmieniają jego wartości.

Opcje:
</source>
        <translation>Usage: lumora [options] [EXPERIMENT.lumora]
Diffraction and interference of monochromatic light on two slits.
An experiment file opens a saved experiment; options given beside it
change its values.

Options:
</translation>
    </message>
    <message>
        <source>pominięte nieznane klucze pliku „%1”: %2.</source>
        <translation>unknown keys of the file “%1” left out: %2.</translation>
    </message>
    <message>
        <source>1, 2, 3, 4, 5 albo 6</source>
        <translation>1, 2, 3, 4, 5 or 6</translation>
    </message>
    <message>
        <source>distance albo spacing</source>
        <translation>distance or spacing</translation>
    </message>
    <message>
        <source>obraz PNG N razy większy, 1–6, jak okno na tym poziomie, z napisami w tej rozdzielczości (bez opcji: 1)</source>
        <translation>the PNG picture N times larger, 1–6, as the window at that level, its texts at that resolution (without the option: 1)</translation>
    </message>
    <message>
        <source>przyrządy pomiarowe na obrazie PNG i na arkuszu: rzędy prążków i kursor, jeśli plik doświadczenia go ma</source>
        <translation>the measuring tools on the PNG picture and the worksheet: the fringes’ orders, and the cursor if the experiment file has one</translation>
    </message>
    <message>
        <source>zapisuje serię pomiarów w CSV: odstęp prążków na wykresie, λL/d i pierwsze zero obwiedni przy każdej odległości od ekranu (distance) albo szczelin (spacing)</source>
        <translation>writes a series of measurements as CSV: the fringe spacing on the chart, λL/d and the envelope’s first zero at each distance to the screen (distance) or slit spacing (spacing)</translation>
    </message>
    <message>
        <source>zapisuje arkusz ćwiczeń w PDF (A4, ze stroną odpowiedzi dla nauczyciela), nie otwierając okna</source>
        <translation>writes the worksheet as PDF (A4, with a page of answers for the teacher) without opening the window</translation>
    </message>
    <message>
        <source>kod zadania: osiem liter i cyfr, np. N8E2-GS04</source>
        <translation>a task code: eight letters and digits, e.g. N8E2-GS04</translation>
    </message>
    <message>
        <source>wavelength, spacing, distance, slit-width albo kilka z nich po przecinku</source>
        <translation>wavelength, spacing, distance, slit-width or several of them separated by commas</translation>
    </message>
    <message>
        <source>od %1 do 10, co %1</source>
        <translation>from %1 to 10, in steps of %1</translation>
    </message>
    <message>
        <source>od 1 do %1</source>
        <translation>from 1 to %1</translation>
    </message>
    <message>
        <source>KOD</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>otwiera zadanie ucznia o tym kodzie, z ukrytymi wartościami</source>
        <translation>opens the pupil’s task with this code, its values hidden</translation>
    </message>
    <message>
        <source>WIELKOŚCI</source>
        <translation>QUANTITIES</translation>
    </message>
    <message>
        <source>ukrywa przed uczniami wielkości, np. wavelength albo spacing,slit-width</source>
        <translation>hides quantities from the pupils, e.g. wavelength or spacing,slit-width</translation>
    </message>
    <message>
        <source>PROCENT</source>
        <translation>PERCENT</translation>
    </message>
    <message>
        <source>tolerancja sprawdzania odpowiedzi w procentach: %1 (bez opcji: 3)</source>
        <translation>the tolerance answers are checked with, in per cent: %1 (without the option: 3)</translation>
    </message>
    <message>
        <source>liczba zadań w zestawie: od 1 do 200 (bez opcji: 30)</source>
        <translation>the number of tasks in the set: from 1 to 200 (without the option: 30)</translation>
    </message>
    <message>
        <source>ziarno losowania: to samo ziarno daje ten sam zestaw (bez opcji: losowe)</source>
        <translation>the seed of the draw: the same seed gives the same set (without the option: random)</translation>
    </message>
    <message>
        <source>opcja „%1” ma znaczenie tylko obok „--export-png”</source>
        <translation>option “%1” has a meaning only beside “--export-png”</translation>
    </message>
    <message>
        <source>opcja „%1” ma znaczenie tylko obok „--export-png” albo „--export-worksheet”</source>
        <translation>option “%1” has a meaning only beside “--export-png” or “--export-worksheet”</translation>
    </message>
    <message>
        <source>opcja „--task” podaje całe zadanie; nie można podać obok niej „%1”</source>
        <translation>option “--task” gives the whole task; “%1” cannot be given beside it</translation>
    </message>
    <message>
        <source>opcja „--hide”: szerokości szczelin nie można ukryć przy „--narrow-slits”, gdzie szczeliny są wąskie wobec długości fali</source>
        <translation>option “--hide”: the slit width cannot be hidden with “--narrow-slits”, where the slits are much narrower than the wavelength</translation>
    </message>
    <message>
        <source>opcja „%1” ma znaczenie tylko obok „--export-class-set”</source>
        <translation>option “%1” has a meaning only beside “--export-class-set”</translation>
    </message>
    <message>
        <source>opcja „--export-class-set” wymaga „--hide”: którą wielkość mają znaleźć uczniowie</source>
        <translation>option “--export-class-set” needs “--hide”: which quantity the pupils are to find</translation>
    </message>
    <message>
        <source>ukryte wielkości dają tylko %1 różnych zadań, a „--pupils” prosi o %2</source>
        <translation>the hidden quantities give only %1 different tasks, and “--pupils” asks for %2</translation>
    </message>
    <message>
        <source>światło białe: widmo ciągłe światła dziennego (D65) od 380 do 760 nm</source>
        <translation>white light: the continuous spectrum of daylight (D65) from 380 to 760 nm</translation>
    </message>
    <message>
        <source>światło białe żarówki (iluminant A) zamiast światła dziennego</source>
        <translation>the white light of a light bulb (illuminant A) instead of daylight</translation>
    </message>
    <message>
        <source>opcje „--white-light” i „--bulb-light” wykluczają się: światło jest jedno</source>
        <translation>the options “--white-light” and “--bulb-light” exclude each other: there is one light</translation>
    </message>
    <message>
        <source>opcja „--wavelength”: wartość „%2” nie ma znaczenia przy „%1”, gdzie świecą wszystkie długości fali naraz</source>
        <translation>option “--wavelength”: the value “%2” has no meaning with “%1”, where every wavelength shines at once</translation>
    </message>
    <message>
        <source>zapisuje w CSV zestaw zadań dla klasy, ukryte wartości wylosowane, nie otwierając okna; obok „--export-worksheet” arkusz ma stronę dla każdego kodu</source>
        <translation>writes a class set of tasks in CSV, the hidden values drawn at random, without opening the window; beside “--export-worksheet” the worksheet has a page for each code</translation>
    </message>
</context>
<context>
    <name>render</name>
    <message>
        <source>Natężenie</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>natężenie względne</source>
        <translation>relative intensity</translation>
    </message>
    <message>
        <source>wiersz wykresu</source>
        <translation>chart row</translation>
    </message>
    <message>
        <source>kolor paska</source>
        <translation>strip colour</translation>
    </message>
    <message>
        <source>waskie</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>długość fali </source>
        <translation>wavelength</translation>
    </message>
    <message>
        <source>odległość szczelin d =</source>
        <translation>slit spacing d =</translation>
    </message>
    <message>
        <source>odległość od ekranu L =</source>
        <translation>distance to screen L =</translation>
    </message>
    <message>
        <source>szerrokość szczelin a =</source>
        <translation>slit width a =</translation>
    </message>
    <message>
        <source>fioletowe</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>niebieskie</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>błękitne</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>zielone</source>
        <translation>green</translation>
    </message>
    <message>
        <source>żółte</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>pomarańczowe</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>czerwone</source>
        <translation>red</translation>
    </message>
    <message>
        <source>Obraz doświadczenia</source>
        <translation>Picture of the experiment</translation>
    </message>
    <message>
        <source>Światło jest %1. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie co %2 cm; jeden z nich leży na środku ekranu.</source>
        <translation>The light is %1. Bright fringes, separated by dark ones, repeat across the screen every %2 cm; one of them lies at the centre of the screen.</translation>
    </message>
    <message>
        <source> Szczeliny są bardzo wąskie, więc wszystkie jasne prążki są jednakowo jasne.</source>
        <translation> The slits are very narrow, so all the bright fringes are equally bright.</translation>
    </message>
    <message>
        <source> Obwiednia dyfrakcyjna przygasza prążki ku brzegom: jej pierwsze ciemne pasmo leży %1 cm od środka po obu stronach, a prążki dalej są znacznie słabsze.</source>
        <translation> The diffraction envelope dims the fringes towards the edges: its first dark band lies %1 cm from the centre on either side, and the fringes beyond it are much fainter.</translation>
    </message>
    <message>
        <source> Obwiednia dyfrakcyjna przygasza prążki ku brzegom ekranu; jej pierwsze ciemne pasmo wypadłoby %1 cm od środka, poza brzegiem ekranu, który sięga %2 cm w każdą stronę.</source>
        <translation> The diffraction envelope dims the fringes towards the edges of the screen; its first dark band would fall %1 cm from the centre, beyond the edge of the screen, which reaches %2 cm either way.</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>a  regulowane</source>
        <translation>a  adjustable</translation>
    </message>
    <message>
        <source>purpurowe</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>białe</source>
        <translation>white</translation>
    </message>
    <message>
        <source>szare</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>czarne</source>
        <translation>black</translation>
    </message>
    <message>
        <source>brązowe</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>różowe</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>nie można utworzyć obrazu PNG: za mało pamięci.</source>
        <translation>cannot make the PNG picture: not enough memory.</translation>
    </message>
    <message>
        <source> Obwiednia przesuwa szczyty jasnych prążków nieco ku środkowi względem miejsc ich rzędów m (różnica dróg mλ), a rzędu, którego miejsce wypada w jej ciemnym paśmie, brak na obrazie.</source>
        <translation> The envelope shifts the peaks of the bright fringes slightly towards the centre from where their orders m lie (path difference mλ), and an order that falls in one of its dark bands is missing from the picture.</translation>
    </message>
    <message>
        <source>ukryta</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>luminancja względna Y/Y₀ (światło żarówki A)</source>
        <translation>relative luminance Y/Y₀ (light bulb A)</translation>
    </message>
    <message>
        <source>luminancja względna Y/Y₀ (światło białe D65)</source>
        <translation>relative luminance Y/Y₀ (white light D65)</translation>
    </message>
    <message>
        <source>Światło jest białe, żarówki: widmo ciągłe od 380 do 760 nm.</source>
        <translation>The light is white, from a light bulb: a continuous spectrum from 380 to 760 nm.</translation>
    </message>
    <message>
        <source>Światło jest białe, dzienne: widmo ciągłe od 380 do 760 nm.</source>
        <translation>The light is white, daylight: a continuous spectrum from 380 to 760 nm.</translation>
    </message>
    <message>
        <source> Na środku ekranu światło jest %1. Po obu stronach środka przechodzi najpierw w %2, a za ciemnym pasmem wraca jako %3; dalej barwy się mieszają i blakną.</source>
        <translation> At the centre of the screen the light is %1. On both sides of the centre it turns first %2, and beyond the dark band it comes back %3; further out the colours mix and fade.</translation>
    </message>
    <message>
        <source> Każda barwa ma własny odstęp prążków; dla zieleni 550 nm wynosi on %1 cm.</source>
        <translation> Each colour has its own fringe spacing; for the green of 550 nm it is %1 cm.</translation>
    </message>
    <message>
        <source>światło białe</source>
        <translation>white light</translation>
    </message>
    <message>
        <source>żarówka</source>
        <translation>light bulb</translation>
    </message>
    <message>
        <source>odniesienie: %1</source>
        <translation>reference: %1</translation>
    </message>
    <message>
        <source> Zachowano odniesienie (%1): jego obraz leży w dolnej połowie paska, a na wykresie jego krzywa jest kropkowana.</source>
        <translation> A reference is kept (%1): its pattern lies in the lower half of the strip, and its curve on the chart is dotted.</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>odstęp prążków na wykresie [%1]</source>
        <translation>fringe spacing on the chart [%1]</translation>
    </message>
    <message>
        <source>pierwsze zero obwiedni λL/a [%1]</source>
        <translation>first zero of the envelope λL/a [%1]</translation>
    </message>
    <message>
        <source>nie można utworzyć arkusza PDF: za mało pamięci.</source>
        <translation>cannot make the PDF worksheet: not enough memory.</translation>
    </message>
    <message>
        <source>Oblicz długość fali %1 z odstępu Δx, który zmierzyłeś.</source>
        <translation>Work out the wavelength %1 from the spacing Δx you measured.</translation>
    </message>
    <message>
        <source>Oblicz odległość szczelin %1 z odstępu Δx, który zmierzyłeś.</source>
        <translation>Work out the slit spacing %1 from the spacing Δx you measured.</translation>
    </message>
    <message>
        <source>Oblicz odległość od szczelin do ekranu %1 z odstępu Δx, który zmierzyłeś.</source>
        <translation>Work out the distance from the slits to the screen %1 from the spacing Δx you measured.</translation>
    </message>
    <message>
        <source>Odczytaj, gdzie obwiednia ma pierwsze zero x₁ (najbliżej środka miejsce, gdzie gasną prążki), i oblicz szerokość szczelin %1.</source>
        <translation>Read where the envelope has its first zero x₁ (the place nearest the centre where the fringes die out) and work out the slit width %1.</translation>
    </message>
    <message>
        <source>a ≪ λ: obwiednia nie ma zera na ekranie.</source>
        <translation>a ≪ λ: the envelope has no zero on the screen.</translation>
    </message>
    <message>
        <source>(poza ekranem)</source>
        <translation>(off the screen)</translation>
    </message>
    <message>
        <source>Dyfrakcja światła na dwóch szczelinach – arkusz ćwiczeń</source>
        <translation>Diffraction of light on two slits – worksheet</translation>
    </message>
    <message>
        <source>Odpowiedzi dla nauczyciela</source>
        <translation>Answers for the teacher</translation>
    </message>
    <message>
        <source>Kod zadania: %1</source>
        <translation>Task code: %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Wielkości</source>
        <translation>Quantities</translation>
    </message>
    <message>
        <source>Wzory</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Pytania</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Odpowiedzi</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>≪ λ (szczeliny wąskie)</source>
        <translation>≪ λ (narrow slits)</translation>
    </message>
    <message>
        <source>odstęp jasnych prążków: %1</source>
        <translation>spacing of the bright fringes: %1</translation>
    </message>
    <message>
        <source>natężenie: %1</source>
        <translation>intensity: %1</translation>
    </message>
    <message>
        <source>%1, gdzie %2: interferencja światła z dwóch szczelin</source>
        <translation>%1, where %2: the interference of the light from the two slits</translation>
    </message>
    <message>
        <source>%1, gdzie %2: dyfrakcja na jednej szczelinie, obwiednia prążków</source>
        <translation>%1, where %2: the diffraction on one slit, the fringes’ envelope</translation>
    </message>
    <message>
        <source>pierwsze zero obwiedni: %1</source>
        <translation>first zero of the envelope: %1</translation>
    </message>
    <message>
        <source>liczba prążków n</source>
        <translation>fringes counted n</translation>
    </message>
    <message>
        <source>ich szerokość w [%1]</source>
        <translation>their width w [%1]</translation>
    </message>
    <message>
        <source>Zmierz na wykresie albo na pasku szerokość w kilku (n) sąsiednich prążków, od jasnego prążka do jasnego prążka odległego o n, i oblicz Δx = w / n.</source>
        <translation>On the chart or the strip, measure the width w of a few (n) neighbouring fringes, from a bright fringe to the bright fringe n further on, and work out Δx = w / n.</translation>
    </message>
    <message>
        <source>Oblicz Δx = λ·L / d z podanych wielkości i porównaj z odstępem, który zmierzyłeś. O ile procent się różnią?</source>
        <translation>Work out Δx = λ·L / d from the quantities given and compare it with the spacing you measured. By how many per cent do they differ?</translation>
    </message>
    <message>
        <source>λ·L / d ≈ %1; staranny pomiar różni się o kilka procent.</source>
        <translation>λ·L / d ≈ %1; a careful measurement differs by a few per cent.</translation>
    </message>
    <message>
        <source>Szerokość w odczytujesz z dokładnością do około 1 mm. Jaki to daje błąd Δx? Jak go zmniejszyć?</source>
        <translation>You read the width w to about 1 mm. What error does that give Δx? How can you make it smaller?</translation>
    </message>
    <message>
        <source>Około 1 mm / n: przy n = 5 to %1 (%2 % z Δx); im więcej prążków n, tym mniejszy błąd.</source>
        <translation>About 1 mm / n: with n = 5 that is %1 (%2 % of Δx); the more fringes n, the smaller the error.</translation>
    </message>
    <message>
        <source>Jak zmieni się Δx, gdy szczeliny zbliżymy do siebie dwa razy? A gdy odsuniemy ekran?</source>
        <translation>How does Δx change when the slits are brought twice as close together? And when the screen is moved further away?</translation>
    </message>
    <message>
        <source>Δx wzrośnie dwa razy, do %1; dalszy ekran daje większe Δx, w proporcji do L.</source>
        <translation>Δx doubles, to %1; a screen further away gives a larger Δx, in proportion to L.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>code</translation>
    </message>
    <message>
        <source>* wielkość ukryta przed uczniami</source>
        <translation>* a quantity hidden from the pupils</translation>
    </message>
    <message>
        <source>%1; prążki liczone dla zieleni λ = %2</source>
        <translation>%1; fringes counted for green, λ = %2</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>błąd wewnętrzny: %1</source>
        <translation>internal error: %1</translation>
    </message>
    <message>
        <source>Wystąpił nieoczekiwany błąd wewnętrzny programu. Program działa dalej.</source>
        <translation>An unexpected internal error occurred in the program. The program carries on.</translation>
    </message>
    <message>
        <source>Kopiuj obraz</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Zapisz obraz…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Zapisz dane…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Język / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Zapisz dane</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Dane CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>Lumora (dwie szczeliny)</source>
        <translation>Lumora (two slits)</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Program description</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Powiększ</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Pomniejsz</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Rzeczywista wielkość</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>o jeden krok w dół</source>
        <translation>one step down</translation>
    </message>
    <message>
        <source>o jeden krok w górę</source>
        <translation>one step up</translation>
    </message>
    <message>
        <source>o duży krok w dół</source>
        <translation>one large step down</translation>
    </message>
    <message>
        <source>o duży krok w górę</source>
        <translation>one large step up</translation>
    </message>
    <message>
        <source>najmniejsza wartość</source>
        <translation>smallest value</translation>
    </message>
    <message>
        <source>największa wartość</source>
        <translation>largest value</translation>
    </message>
    <message>
        <source>Skróty i pomiary</source>
        <translation>Keys and measuring</translation>
    </message>
    <message>
        <source>Dopasuj do ekranu</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Pełny ekran.
Esc albo F11 – powrót do okna.</source>
        <translation>Full screen.
Esc or F11 – back to the window.</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Polecenia</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>usuwa linijkę, potem kursor pomiarowy, potem wychodzi z pełnego ekranu</source>
        <translation>removes the ruler, then the measuring cursor, then leaves full screen</translation>
    </message>
    <message>
        <source>Suwaki λ, d, L, a (wybrane klawiszem Tab)</source>
        <translation>Scroll bars λ, d, L, a (chosen with the Tab key)</translation>
    </message>
    <message>
        <source>następna albo poprzednia kontrolka</source>
        <translation>next or previous control</translation>
    </message>
    <message>
        <source>Mysz na obrazach</source>
        <translation>Mouse on the pictures</translation>
    </message>
    <message>
        <source>menu obrazów: kopiowanie, zapis, pomiary, powiększenie</source>
        <translation>the pictures’ menu: copying, saving, measuring, zoom</translation>
    </message>
    <message>
        <source>Menu obrazów, bez klawiszy</source>
        <translation>Pictures’ menu, without keys</translation>
    </message>
    <message>
        <source>etykieta i linia pod wskaźnikiem myszy</source>
        <translation>label and line under the mouse pointer</translation>
    </message>
    <message>
        <source>Opcje (wybrane klawiszem Tab)</source>
        <translation>Options (chosen with the Tab key)</translation>
    </message>
    <message>
        <source>druga opcja: a regulowane albo a &lt;&lt; λ</source>
        <translation>the other option: a adjustable or a &lt;&lt; λ</translation>
    </message>
    <message>
        <source>Pomiar</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Pokaż rzędy prążków</source>
        <translation>Show fringe orders</translation>
    </message>
    <message>
        <source>Odczyt pod wskaźnikiem</source>
        <translation>Reading under the pointer</translation>
    </message>
    <message>
        <source>Ustaw wartości…</source>
        <translation>Set values…</translation>
    </message>
    <message>
        <source>Otwórz doświadczenie…</source>
        <translation>Open experiment…</translation>
    </message>
    <message>
        <source>Zapisz doświadczenie…</source>
        <translation>Save experiment…</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Stan początkowy</source>
        <translation>Start state</translation>
    </message>
    <message>
        <source>doświadczenie, od którego okno zaczęło; to też można cofnąć</source>
        <translation>the experiment the window started with; this too can be undone</translation>
    </message>
    <message>
        <source>Doświadczenie</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Widok</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Doświadczenie Lumora (*.lumora)</source>
        <translation>Lumora experiment (*.lumora)</translation>
    </message>
    <message>
        <source>Ostatnie doświadczenia</source>
        <translation>Recent experiments</translation>
    </message>
    <message>
        <source>Pominięte nieznane klucze: %1.</source>
        <translation>Unknown keys left out: %1.</translation>
    </message>
    <message>
        <source>Otwórz doświadczenie</source>
        <translation>Open experiment</translation>
    </message>
    <message>
        <source>Zapisz doświadczenie</source>
        <translation>Save experiment</translation>
    </message>
    <message>
        <source>dozwolone od %1 do %2 %3</source>
        <translation>allowed from %1 to %2 %3</translation>
    </message>
    <message>
        <source>miejsca jasnych prążków rzędu m (różnica dróg mλ) i ciemne pasy obwiedni na wykresie</source>
        <translation>marks where the bright fringes of order m lie (path difference mλ) and the envelope’s dark bands on the chart</translation>
    </message>
    <message>
        <source>Ustaw wartości</source>
        <translation>Set values</translation>
    </message>
    <message>
        <source>szczeliny bardzo wąskie wobec długości fali (a &lt;&lt; λ)</source>
        <translation>slits very narrow against the wavelength (a &lt;&lt; λ)</translation>
    </message>
    <message>
        <source>poza zakresem: %1</source>
        <translation>out of range: %1</translation>
    </message>
    <message>
        <source>między krokami: ustawione zostanie %1 %2</source>
        <translation>between steps: %1 %2 will be set</translation>
    </message>
    <message>
        <source>Drukuj obraz…</source>
        <translation>Print picture…</translation>
    </message>
    <message>
        <source>Zapisz serię pomiarów (zmienne L)…</source>
        <translation>Save a series of measurements (L varied)…</translation>
    </message>
    <message>
        <source>Zapisz serię pomiarów (zmienne d)…</source>
        <translation>Save a series of measurements (d varied)…</translation>
    </message>
    <message>
        <source>Arkusz ćwiczeń (PDF)…</source>
        <translation>Worksheet (PDF)…</translation>
    </message>
    <message>
        <source>Drukuj…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>arkusz ćwiczeń ze stroną odpowiedzi dla nauczyciela</source>
        <translation>the worksheet with a page of answers for the teacher</translation>
    </message>
    <message>
        <source>nie można drukować: drukarka nie przyjęła stron.</source>
        <translation>cannot print: the printer did not take the pages.</translation>
    </message>
    <message>
        <source>Zapisz serię pomiarów</source>
        <translation>Save a series of measurements</translation>
    </message>
    <message>
        <source>Zapisz arkusz ćwiczeń</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź</source>
        <translation>Check the answer</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Twoja odpowiedź</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Wpisz liczbę, na przykład 589 albo 0,025.</source>
        <translation>Type a number, for example 589 or 0.025.</translation>
    </message>
    <message>
        <source>Dobrze: odpowiedź mieści się w tolerancji %1 %.</source>
        <translation>Right: the answer is within the tolerance of %1 %.</translation>
    </message>
    <message>
        <source>Za dużo: odpowiedź jest większa od szukanej wartości.</source>
        <translation>Too much: the answer is larger than the value sought.</translation>
    </message>
    <message>
        <source>Za mało: odpowiedź jest mniejsza od szukanej wartości.</source>
        <translation>Too little: the answer is smaller than the value sought.</translation>
    </message>
    <message>
        <source>Zadanie: nieznana wartość…</source>
        <translation>Task: an unknown value…</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź…</source>
        <translation>Check the answer…</translation>
    </message>
    <message>
        <source>Pokaż wartości</source>
        <translation>Show the values</translation>
    </message>
    <message>
        <source>Zapisz zestaw kodów</source>
        <translation>Save the class set</translation>
    </message>
    <message>
        <source>Tabela CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>zestaw-zadan.csv</source>
        <translation>class-set.csv</translation>
    </message>
    <message>
        <source>Zadanie: nieznana wartość</source>
        <translation>Task: an unknown value</translation>
    </message>
    <message>
        <source>np. N8E2-GS04</source>
        <translation>e.g. N8E2-GS04</translation>
    </message>
    <message>
        <source>Kod zadania ucznia</source>
        <translation>A pupil&apos;s task code</translation>
    </message>
    <message>
        <source>Rozpocznij zadanie</source>
        <translation>Start the task</translation>
    </message>
    <message>
        <source>Ukryte wielkości</source>
        <translation>Hidden quantities</translation>
    </message>
    <message>
        <source>wartości takie, jak ustawione</source>
        <translation>the values as they are set</translation>
    </message>
    <message>
        <source>wartości wylosowane z zakresów</source>
        <translation>values drawn at random from the ranges</translation>
    </message>
    <message>
        <source>Tolerancja odpowiedzi</source>
        <translation>Tolerance of the answers</translation>
    </message>
    <message>
        <source>Zestaw dla klasy</source>
        <translation>A set for the class</translation>
    </message>
    <message>
        <source>Liczba uczniów</source>
        <translation>Number of pupils</translation>
    </message>
    <message>
        <source>Ziarno losowania</source>
        <translation>Seed of the draw</translation>
    </message>
    <message>
        <source>Zapisz zestaw kodów…</source>
        <translation>Save the class set…</translation>
    </message>
    <message>
        <source>To nie jest kod zadania: osiem liter i cyfr, jak N8E2-GS04.</source>
        <translation>This is not a task code: eight letters and digits, like N8E2-GS04.</translation>
    </message>
    <message>
        <source>Zaznacz wielkość do ukrycia albo wpisz kod zadania ucznia.</source>
        <translation>Tick a quantity to hide or type a pupil&apos;s task code.</translation>
    </message>
    <message>
        <source>Ukryte wielkości dają tylko %1 różnych zadań.</source>
        <translation>The hidden quantities give only %1 different tasks.</translation>
    </message>
    <message>
        <source>Nie można drukować: w systemie nie ma żadnej drukarki. Arkusz ćwiczeń zapisuje do pliku PDF polecenie „Arkusz ćwiczeń (PDF)…”, obraz – „Zapisz obraz…”.</source>
        <translation>Cannot print: the system has no printer. “Worksheet (PDF)…” writes the worksheet to a PDF file, “Save picture…” the picture.</translation>
    </message>
    <message>
        <source>Światło białe</source>
        <translation>White light</translation>
    </message>
    <message>
        <source>widmo ciągłe światła dziennego (D65) zamiast jednej długości fali</source>
        <translation>the continuous spectrum of daylight (D65) instead of one wavelength</translation>
    </message>
    <message>
        <source>Światło żarówki</source>
        <translation>Light bulb</translation>
    </message>
    <message>
        <source>widmo ciągłe żarówki (iluminant A) zamiast jednej długości fali</source>
        <translation>the continuous spectrum of a light bulb (illuminant A) instead of one wavelength</translation>
    </message>
    <message>
        <source>Zachowaj jako odniesienie</source>
        <translation>Keep as reference</translation>
    </message>
    <message>
        <source>Usuń odniesienie</source>
        <translation>Remove reference</translation>
    </message>
    <message>
        <source>zachowany obraz znika z paska i wykresu</source>
        <translation>the kept pattern leaves the strip and the chart</translation>
    </message>
    <message>
        <source>Pomiar na odniesieniu</source>
        <translation>Measure the reference</translation>
    </message>
    <message>
        <source>Menu programu</source>
        <translation>Program menu</translation>
    </message>
    <message>
        <source>Menu obrazów</source>
        <translation>Pictures’ menu</translation>
    </message>
    <message>
        <source>o dziesięć kroków w dół</source>
        <translation>ten steps down</translation>
    </message>
    <message>
        <source>o dziesięć kroków w górę</source>
        <translation>ten steps up</translation>
    </message>
    <message>
        <source>Powiększenie %1 to największe, jakie dają klawisze.</source>
        <translation>Zoom %1 is the largest the keys give.</translation>
    </message>
    <message>
        <source>Powiększenie %1 nie mieści się na ekranie.</source>
        <translation>Zoom %1 does not fit the screen.</translation>
    </message>
    <message>
        <source>Ctrl+9 – dopasuj do ekranu.</source>
        <translation>Ctrl+9 – fit to screen.</translation>
    </message>
    <message>
        <source>Okno ma stały rozmiar.
Ctrl+9 – dopasuj do ekranu.</source>
        <translation>The window has a fixed size.
Ctrl+9 – fit to screen.</translation>
    </message>
    <message>
        <source>%1 (na suwakach %2 o jeden krok)</source>
        <translation>%1 (one step on the %2 bars)</translation>
    </message>
    <message>
        <source>prawy przycisk na obrazach</source>
        <translation>right button on the pictures</translation>
    </message>
    <message>
        <source>Zapisz arkusze zestawu</source>
        <translation>Save the class set&apos;s worksheets</translation>
    </message>
    <message>
        <source>zestaw-zadan.pdf</source>
        <translation>class-set.pdf</translation>
    </message>
    <message>
        <source>Zapisz arkusze zestawu (PDF)…</source>
        <translation>Save worksheets of the set (PDF)…</translation>
    </message>
</context>
</TS>
