<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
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
        <translation>Програма «Lumora II», далі — Програма, є власністю
свого автора. Програма є вільно поширюваним ПЗ
(freeware): нею можна безкоштовно користуватися
й передавати її іншим. Програму заборонено
продавати чи передавати за плату. Поширювати її
можна лише в тому вигляді, у якому вона існує.
Автор доклав усіх зусиль, щоб Програма працювала
правильно, але не відповідає за шкоду, заподіяну
її використанням.
</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Połącz się ze stroną internetową</source>
        <translation>Перейти на вебсторінку</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <source>Program umożliwia obserwację wyniku jednoczesnej *dyfrakcji i interferencji *fal świetlnych, zachodzących podczas przejścia płaskiej fali świetlnej przez przesłonę z *dwoma szczelinami*. Dla szczelin o skończonej szerokości (a nie punktowych) interferujące fale dają obraz, w którym prążki – inaczej niż w doświadczeniu Younga – nie mają jednakowego natężenia, lecz układają się zgodnie z obrazem dyfrakcyjnym pojedynczej szczeliny. 
Natężenie światła w obrazie interferencyjnym dwóch szczelin punktowych opisuje równanie: I_{int} = I_{0}cos^{2}[β], gdzie [β = π]dsin[θ/λ], przy czym d oznacza odległość między szczelinami, [λ ]jest długością fali światła, a [θ ]jest kątem, pod jakim światło ze szczelin dociera do punktu P ekranu ustawionego za szczelinami. 
Natomiast natężenie fali ugiętej na jednej szczelinie opisuje równanie: I_{dyfr.} = I_{0}(sin[α/α])^{2}, gdzie [α = π]asin[θ/λ], przy czym a oznacza szerokość szczeliny. 
Łączny efekt otrzymuje się, zastępując w równaniu obrazu interferencyjnego stałą amplitudę (szczeliny punktowe) rzeczywistym natężeniem dyfrakcyjnym (szczeliny o skończonej szerokości), co prowadzi do równania: I = I_{0}cos^{2}[β](sin[α/α])^{2}
Wynik ten opisuje dwa fakty: 1) w danym punkcie ekranu natężenie światła pochodzącego z każdej szczeliny z osobna odpowiada obrazowi dyfrakcyjnemu tej szczeliny; 2) obrazy dyfrakcyjne obu szczelin nakładają się, a fale interferują, więc wypadkowy obraz jest *iloczynem czynnika interferencyjnego i dyfrakcyjnego. *
W programie suwaki zmieniają szerokość szczeliny a, odległość między szczelinami d, odległość L szczelin od ekranu oraz długość fali [λ ]i pozwalają obserwować, jak obraz dyfrakcyjny zależy od tych parametrów.
Więcej informacji o dyfrakcji można znaleźć w notatkach do wykładów z fizyki (wykład 29), dostępnych na stronie &lt;http://www.lumora.example/wyklady/&gt;.</source>
        <translation>Програма дає змогу спостерігати результат одночасної *дифракції та інтерференції *світлових хвиль, що відбуваються під час проходження плоскої світлової хвилі крізь перешкоду з *двома щілинами*. Для щілин скінченної ширини (а не точкових) інтерферуючі хвилі утворюють картину, у якій смуги — на відміну від досліду Юнга — мають неоднакову інтенсивність і розташовуються відповідно до дифракційної картини однієї щілини. 
Інтенсивність світла в інтерференційній картині від двох точкових щілин описує рівняння: I_{інт} = I_{0}cos^{2}[β], де [β = π]dsin[θ/λ], причому d — відстань між щілинами, [λ ]— довжина світлової хвилі, а [θ ]— кут, під яким світло від щілин потрапляє в точку P екрана, розміщеного за щілинами. 
Натомість інтенсивність хвилі, дифрагованої на одній щілині, описує рівняння: I_{дифр} = I_{0}(sin[α/α])^{2}, де [α = π]asin[θ/λ], причому a — ширина щілини. 
Спільний результат отримуємо, якщо в рівнянні інтерференційної картини замінити сталу амплітуду (точкові щілини) справжньою дифракційною інтенсивністю (щілини скінченної ширини); це приводить до рівняння: I = I_{0}cos^{2}[β](sin[α/α])^{2}
Цей результат описує два факти: 1) у певній точці екрана інтенсивність світла від кожної щілини окремо відповідає дифракційній картині цієї щілини; 2) дифракційні картини обох щілин накладаються, а хвилі інтерферують, тому результуюча картина є *добутком інтерференційного і дифракційного множників. *
У програмі смуги прокручування змінюють ширину щілини a, відстань між щілинами d, відстань L від щілин до екрана та довжину хвилі [λ ]і дають змогу спостерігати, як дифракційна картина залежить від цих параметрів.
Більше про дифракцію можна прочитати в конспектах лекцій з фізики (лекція 29) на сторінці &lt;http://www.lumora.example/wyklady/&gt;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Skróty i pomiary</source>
        <translation>Клавіші та вимірювання</translation>
    </message>
</context>
<context>
    <name>lesson</name>
    <message>
        <source>yes albo no</source>
        <translation>yes або no</translation>
    </message>
    <message>
        <source>on albo off</source>
        <translation>on або off</translation>
    </message>
    <message>
        <source>off albo położenie od −180 do 180 mm, co 1 mm</source>
        <translation>off або положення від −180 до 180 mm, з кроком 1 mm</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 albo fit</source>
        <translation>1, 2, 3, 4 або fit</translation>
    </message>
    <message>
        <source>od %1 do %2 %4, co %3 %4</source>
        <translation>від %1 до %2 %4 з кроком %3 %4</translation>
    </message>
    <message>
        <source>to nie jest plik doświadczenia programu Lumora (pierwszy wiersz nie brzmi „%1 %2”)</source>
        <translation>це не файл досліду програми Lumora (перший рядок не «%1 %2»)</translation>
    </message>
    <message>
        <source>wersja „%1” pliku doświadczenia, a ten program zna wersję %2</source>
        <translation>версія «%1» файлу досліду, а ця програма знає версію %2</translation>
    </message>
    <message>
        <source>to nie jest plik doświadczenia programu Lumora (to nie jest tekst UTF-8)</source>
        <translation>це не файл досліду програми Lumora (це не текст UTF-8)</translation>
    </message>
    <message>
        <source>wiersz nie ma postaci „klucz = wartość”</source>
        <translation>рядок не має вигляду «ключ = значення»</translation>
    </message>
    <message>
        <source>klucz „%1” podany drugi raz</source>
        <translation>ключ «%1» задано вдруге</translation>
    </message>
    <message>
        <source>niedozwolona wartość „%1” klucza „%2”; dozwolone %3</source>
        <translation>недопустиме значення «%1» ключа «%2»; допустимо %3</translation>
    </message>
    <message>
        <source>plik doświadczenia jest pusty</source>
        <translation>файл досліду порожній</translation>
    </message>
    <message>
        <source>nie można otworzyć doświadczenia „%1”: %2.</source>
        <translation>не вдається відкрити дослід «%1»: %2.</translation>
    </message>
    <message>
        <source>kod zadania, osiem liter i cyfr</source>
        <translation>код завдання, вісім літер і цифр</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>код</translation>
    </message>
    <message>
        <source>ukryte</source>
        <translation>приховані</translation>
    </message>
    <message>
        <source>tolerancja [%]</source>
        <translation>допуск [%]</translation>
    </message>
    <message>
        <source>monochromatic, white albo bulb</source>
        <translation>monochromatic, white або bulb</translation>
    </message>
</context>
<context>
    <name>measuring</name>
    <message>
        <source>x = %1 cm</source>
        <translation>x = %1 см</translation>
    </message>
    <message>
        <source>Δx = %1 cm</source>
        <translation>Δx = %1 см</translation>
    </message>
    <message>
        <source>%1 (%2 mm)</source>
        <translation>%1 (%2 мм)</translation>
    </message>
    <message>
        <source>%1, natężenie %2</source>
        <translation>%1, інтенсивність %2</translation>
    </message>
    <message>
        <source>, jasny prążek rzędu %1</source>
        <translation>, світла смуга порядку %1</translation>
    </message>
    <message>
        <source>linijka: %1, %2 odstępu prążków</source>
        <translation>лінійка: %1, %2 відстані між смугами</translation>
    </message>
    <message>
        <source>maksimum</source>
        <translation>максимум</translation>
    </message>
    <message>
        <source>%1, maksimum jasnego prążka</source>
        <translation>%1, максимум світлої смуги</translation>
    </message>
    <message>
        <source>kursor o 1 mm w lewo</source>
        <translation>курсор на 1 мм ліворуч</translation>
    </message>
    <message>
        <source>kursor o 1 mm w prawo</source>
        <translation>курсор на 1 мм праворуч</translation>
    </message>
    <message>
        <source>kursor o 1 cm w lewo</source>
        <translation>курсор на 1 см ліворуч</translation>
    </message>
    <message>
        <source>kursor o 1 cm w prawo</source>
        <translation>курсор на 1 см праворуч</translation>
    </message>
    <message>
        <source>kursor na lewy brzeg ekranu</source>
        <translation>курсор на лівий край екрана</translation>
    </message>
    <message>
        <source>kursor na prawy brzeg ekranu</source>
        <translation>курсор на правий край екрана</translation>
    </message>
    <message>
        <source>kursor na poprzednie maksimum krzywej</source>
        <translation>курсор на попередній максимум кривої</translation>
    </message>
    <message>
        <source>kursor na następne maksimum krzywej</source>
        <translation>курсор на наступний максимум кривої</translation>
    </message>
    <message>
        <source>początek linijki przy kursorze, drugi raz jej koniec</source>
        <translation>початок лінійки біля курсора, вдруге — її кінець</translation>
    </message>
    <message>
        <source>wskaźnik nad wykresem lub ekranem</source>
        <translation>вказівник над графіком або екраном</translation>
    </message>
    <message>
        <source>odczyt położenia x i natężenia I/I₀, przy maksimum jego rząd m</source>
        <translation>показ положення x та інтенсивності I/I₀, біля максимуму — його порядок m</translation>
    </message>
    <message>
        <source>przeciągnięcie lewym przyciskiem</source>
        <translation>перетягування лівою кнопкою</translation>
    </message>
    <message>
        <source>linijka: długość Δx i liczba odstępów prążków λL/d</source>
        <translation>лінійка: довжина Δx і кількість відстаней між смугами λL/d</translation>
    </message>
    <message>
        <source>przeciągnięcie z wciśniętym Shift</source>
        <translation>перетягування з натиснутою клавішею Shift</translation>
    </message>
    <message>
        <source>końce linijki na maksimach krzywej</source>
        <translation>кінці лінійки на максимумах кривої</translation>
    </message>
    <message>
        <source>kliknięcie wykresu z wciśniętym Ctrl</source>
        <translation>клацання на графіку з натиснутою клавішею Ctrl</translation>
    </message>
    <message>
        <source>kursor w tym miejscu; zostaje, gdy zmieniasz parametry</source>
        <translation>курсор у цьому місці; він лишається, коли ви змінюєте параметри</translation>
    </message>
    <message>
        <source>kliknięcie obok obrazów</source>
        <translation>клацання поза зображеннями</translation>
    </message>
    <message>
        <source>usuwa linijkę</source>
        <translation>прибирає лінійку</translation>
    </message>
    <message>
        <source>Kursor pomiarowy (gdy obrazy mają fokus, po Ctrl+M)</source>
        <translation>Вимірювальний курсор (коли зображення мають фокус, після Ctrl+M)</translation>
    </message>
    <message>
        <source>kliknięcie wykresu z wciśniętymi Ctrl i Shift</source>
        <translation>клацання на графіку з натиснутими Ctrl і Shift</translation>
    </message>
    <message>
        <source>kursor na najbliższym maksimum krzywej</source>
        <translation>курсор на найближчому максимумі кривої</translation>
    </message>
    <message>
        <source>odniesienie</source>
        <translation>еталон</translation>
    </message>
    <message>
        <source>%1, luminancja %2</source>
        <translation>%1, яскравість %2</translation>
    </message>
    <message>
        <source>odniesienie: %1</source>
        <translation>еталон: %1</translation>
    </message>
</context>
<context>
    <name>optics</name>
    <message>
        <source>NM</source>
        <translation>НМ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>Błąd arytmetyczny w obliczeniu natężenia: %1.</source>
        <translation>Арифметична помилка під час обчислення інтенсивності: %1.</translation>
    </message>
    <message>
        <source>niedozwolona operacja</source>
        <translation>недопустима операція</translation>
    </message>
    <message>
        <source>dzielenie przez zero</source>
        <translation>ділення на нуль</translation>
    </message>
    <message>
        <source>przepełnienie</source>
        <translation>переповнення</translation>
    </message>
    <message>
        <source>długość fali λ</source>
        <translation>довжина хвилі λ</translation>
    </message>
    <message>
        <source>nm</source>
        <translation>нм</translation>
    </message>
    <message>
        <source>odległość szczelin d</source>
        <translation>відстань між щілинами d</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>odległość od ekranu L</source>
        <translation>відстань до екрана L</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>szerokość szczelin a</source>
        <translation>ширина щілин a</translation>
    </message>
    <message>
        <source>położenie na ekranie x</source>
        <translation>положення на екрані x</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>nie ma platformy „%1” z QT_QPA_PLATFORM; dostępne: %2.</source>
        <translation>немає платформи «%1» із QT_QPA_PLATFORM; є такі: %2.</translation>
    </message>
    <message>
        <source>”, „</source>
        <translation>», «</translation>
    </message>
    <message>
        <source>nie można połączyć się z ekranem „%1”.</source>
        <translation>не вдається з’єднатися з екраном «%1».</translation>
    </message>
    <message>
        <source>platforma „%1” nie może się uruchomić.</source>
        <translation>платформа «%1» не може запуститися.</translation>
    </message>
    <message>
        <source>brak ekranu: zmienne DISPLAY i WAYLAND_DISPLAY są puste; okno nie ma gdzie się otworzyć.</source>
        <translation>немає екрана: змінні DISPLAY і WAYLAND_DISPLAY порожні; вікну ніде відкритися.</translation>
    </message>
    <message>
        <source>platforma „%1” nie ma żadnego ekranu; okno nie ma gdzie się otworzyć.</source>
        <translation>платформа «%1» не має жодного екрана; вікну ніде відкритися.</translation>
    </message>
    <message>
        <source>na ekranie „%1” o głębi kolorów %2 bit/piksel program nie może rysować; potrzeba co najmniej 15 bit/piksel.</source>
        <translation>на екрані «%1» з глибиною кольору %2 біт/піксель програма не може малювати; потрібно щонайменше 15 біт/піксель.</translation>
    </message>
    <message>
        <source>dowiązanie symboliczne prowadzi do pliku, którego nie ma</source>
        <translation>символьне посилання веде до файлу, якого немає</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w folderze</source>
        <translation>немає дозволу на запис у теці</translation>
    </message>
    <message>
        <source>nie ma takiego folderu</source>
        <translation>немає такої теки</translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation>частина шляху не є текою</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>немає дозволу</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>файлова система лише для читання</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>немає місця на диску</translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation>перевищено квоту місця на диску</translation>
    </message>
    <message>
        <source>plik byłby za duży</source>
        <translation>файл був би завеликий</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>nazwa jest za długa</source>
        <translation>назва задовга</translation>
    </message>
    <message>
        <source>zbyt wiele dowiązań symbolicznych</source>
        <translation>забагато символьних посилань</translation>
    </message>
    <message>
        <source>urządzenie albo gniazdo nie przyjmuje zapisu</source>
        <translation>пристрій або сокет не приймає запису</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia</source>
        <translation>помилка введення/виведення</translation>
    </message>
    <message>
        <source>odbiorca zamknął potok</source>
        <translation>отримувач закрив канал</translation>
    </message>
    <message>
        <source>nie jest otwarte do zapisu</source>
        <translation>не відкрито для запису</translation>
    </message>
    <message>
        <source>plik jest w użyciu</source>
        <translation>файл використовується</translation>
    </message>
    <message>
        <source>błąd systemu %1</source>
        <translation>системна помилка %1</translation>
    </message>
    <message>
        <source>nie można pisać na standardowe wyjście: %1.</source>
        <translation>не вдається писати в стандартний вивід: %1.</translation>
    </message>
    <message>
        <source>nie można zapisać pliku „%1”: %2.</source>
        <translation>не вдається записати файл «%1»: %2.</translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation>файл лише для читання</translation>
    </message>
    <message>
        <source>nazwa nie jest poprawnym tekstem</source>
        <translation>назва не є правильним текстом</translation>
    </message>
    <message>
        <source>nie ma takiego dysku</source>
        <translation>немає такого диска</translation>
    </message>
    <message>
        <source>nośnik jest chroniony przed zapisem</source>
        <translation>носій захищено від запису</translation>
    </message>
    <message>
        <source>nazwa zawiera znak niedozwolony w systemie Windows</source>
        <translation>назва містить символ, недопустимий у Windows</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>файл відкрито в іншій програмі</translation>
    </message>
    <message>
        <source>urządzenie nie jest gotowe</source>
        <translation>пристрій не готовий</translation>
    </message>
    <message>
        <source>nie ma takiego udziału sieciowego</source>
        <translation>немає такого мережевого ресурсу</translation>
    </message>
    <message>
        <source>połączenie sieciowe zostało przerwane</source>
        <translation>мережеве з’єднання перервано</translation>
    </message>
    <message>
        <source>program antywirusowy zablokował plik</source>
        <translation>антивірусна програма заблокувала файл</translation>
    </message>
    <message>
        <source>błąd systemu Windows nr %1</source>
        <translation>помилка Windows № %1</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>plik jest większy niż %1 KiB</source>
        <translation>файл більший за %1 КіБ</translation>
    </message>
    <message>
        <source>nie ma takiego pliku</source>
        <translation>немає такого файлу</translation>
    </message>
    <message>
        <source>wiersz %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>system nie pozwala uruchomić kolejnego wątku (za mało pamięci albo limit procesów).</source>
        <translation>система не дозволяє запустити ще один потік (замало пам’яті або досягнуто ліміту процесів).</translation>
    </message>
    <message>
        <source>za mało pamięci; program kończy pracę.</source>
        <translation>замало пам’яті; програма завершує роботу.</translation>
    </message>
    <message>
        <source>przez %1 s nikt nie zaczął czytać z tego potoku</source>
        <translation>протягом %1 с ніхто не почав читати з цього каналу</translation>
    </message>
    <message>
        <source>to dowiązanie symboliczne w folderze wspólnym należy do innego użytkownika</source>
        <translation>це символьне посилання у спільній теці належить іншому користувачеві</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>od %1 do %2 %4, co %3 %4</source>
        <translation>від %1 до %2 %4 з кроком %3 %4</translation>
    </message>
    <message>
        <source>1, 2, 3 albo 4</source>
        <translation>1, 2, 3 або 4</translation>
    </message>
    <message>
        <source>pl, en albo uk</source>
        <translation>pl, en або uk</translation>
    </message>
    <message>
        <source>PLIK</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>szczeliny wąskie wobec długości fali (a &lt;&lt; λ)</source>
        <translation>щілини вузькі порівняно з довжиною хвилі (a &lt;&lt; λ)</translation>
    </message>
    <message>
        <source>okno N razy większe: 1, 2, 3 albo 4 (bez opcji: jak ostatnio)</source>
        <translation>вікно в N разів більше: 1, 2, 3 або 4 (без параметра: як минулого разу)</translation>
    </message>
    <message>
        <source>pełny ekran, np. dla rzutnika; F11 albo Esc wraca do okna</source>
        <translation>на весь екран, напр. для проєктора; F11 або Esc повертає до вікна</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <translation>МОВА</translation>
    </message>
    <message>
        <source>język programu: pl, en albo uk (bez opcji: jak ostatnio albo jak w systemie)</source>
        <translation>мова програми: pl, en або uk (без параметра: як минулого разу або як у системі)</translation>
    </message>
    <message>
        <source>zapisuje obraz okna w PNG, nie otwierając go</source>
        <translation>записує зображення вікна у PNG, не відкриваючи його</translation>
    </message>
    <message>
        <source>zapisuje natężenie na ekranie w CSV, nie otwierając okna</source>
        <translation>записує інтенсивність на екрані в CSV, не відкриваючи вікна</translation>
    </message>
    <message>
        <source>wypisuje ten opis i kończy działanie</source>
        <translation>виводить цей опис і завершує роботу</translation>
    </message>
    <message>
        <source>wypisuje wersję programu i kończy działanie</source>
        <translation>виводить версію програми і завершує роботу</translation>
    </message>
    <message>
        <source>zbędny argument „%1”</source>
        <translation>зайвий аргумент «%1»</translation>
    </message>
    <message>
        <source>nieznana opcja „%1”</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>opcja „%1” nie przyjmuje wartości, a podano „%2”</source>
        <translation>параметр «%1» не приймає значення, а задано «%2»</translation>
    </message>
    <message>
        <source>opcja „%1” wymaga wartości</source>
        <translation>параметр «%1» потребує значення</translation>
    </message>
    <message>
        <source>opcja „%1” wymaga niepustej wartości</source>
        <translation>параметр «%1» потребує непорожнього значення</translation>
    </message>
    <message>
        <source>opcja „%1” podana więcej niż raz</source>
        <translation>параметр «%1» задано більше ніж один раз</translation>
    </message>
    <message>
        <source>opcja „%1”: niedozwolona wartość „%2”; dozwolone %3</source>
        <translation>параметр «%1»: недопустиме значення «%2»; допустимі %3</translation>
    </message>
    <message>
        <source>opcja „--slit-width”: wartość „%1” nie ma znaczenia przy „--narrow-slits”, gdzie szczeliny są wąskie wobec długości fali</source>
        <translation>параметр «--slit-width»: значення «%1» не має сенсу разом із «--narrow-slits», де щілини вузькі порівняно з довжиною хвилі</translation>
    </message>
    <message>
        <source>
Liczby można pisać z kropką albo z przecinkiem: --spacing 0,030.
PLIK „-” to standardowe wyjście: lumora --export-csv - | …
Kod wyjścia: 0 po zamknięciu okna albo zapisaniu plików, 1 po poleceniu
„Koniec”, 2 przy błędnym wywołaniu, braku ekranu albo błędzie zapisu.
</source>
        <translation>
Числа можна писати з крапкою або з комою: --spacing 0,030.
ФАЙЛ «-» — це стандартний вивід: lumora --export-csv - | …
Код виходу: 0 після закриття вікна або запису файлів, 1 після команди
«Вихід», 2 у разі неправильного виклику, відсутності екрана або помилки запису.
</translation>
    </message>
    <message>
        <source>Opcje programu wypisuje „lumora --help”.</source>
        <translation>Параметри програми виводить «lumora --help».</translation>
    </message>
    <message>
        <source>Użycie: lumora [opcje] [DOŚWIADCZENIE.lumora]
Dyfrakcja i interferencja światła monochromatycznego na dwóch szczelinach.
Plik doświadczenia otwiera zapisane doświadczenie; opcje podane obok
zmieniają jego wartości.

Opcje:
</source>
        <translation>Використання: lumora [параметри] [ДОСЛІД.lumora]
Дифракція та інтерференція монохроматичного світла на двох щілинах.
Файл досліду відкриває збережений дослід; параметри, задані поруч,
змінюють його значення.

Параметри:
</translation>
    </message>
    <message>
        <source>pominięte nieznane klucze pliku „%1”: %2.</source>
        <translation>пропущено невідомі ключі файлу «%1»: %2.</translation>
    </message>
    <message>
        <source>1, 2, 3, 4, 5 albo 6</source>
        <translation>1, 2, 3, 4, 5 або 6</translation>
    </message>
    <message>
        <source>distance albo spacing</source>
        <translation>distance або spacing</translation>
    </message>
    <message>
        <source>obraz PNG N razy większy, 1–6, jak okno na tym poziomie, z napisami w tej rozdzielczości (bez opcji: 1)</source>
        <translation>зображення PNG у N разів більше, 1–6, як вікно на цьому рівні, з написами в цій роздільності (без параметра: 1)</translation>
    </message>
    <message>
        <source>przyrządy pomiarowe na obrazie PNG i na arkuszu: rzędy prążków i kursor, jeśli plik doświadczenia go ma</source>
        <translation>вимірювальні засоби на зображенні PNG і на аркуші: порядки смуг і курсор, якщо файл досліду його має</translation>
    </message>
    <message>
        <source>zapisuje serię pomiarów w CSV: odstęp prążków na wykresie, λL/d i pierwsze zero obwiedni przy każdej odległości od ekranu (distance) albo szczelin (spacing)</source>
        <translation>записує серію вимірювань у CSV: відстань між смугами на графіку, λL/d і перший нуль обвідної для кожної відстані до екрана (distance) або між щілинами (spacing)</translation>
    </message>
    <message>
        <source>zapisuje arkusz ćwiczeń w PDF (A4, ze stroną odpowiedzi dla nauczyciela), nie otwierając okna</source>
        <translation>записує робочий аркуш у PDF (A4, зі сторінкою відповідей для вчителя), не відкриваючи вікна</translation>
    </message>
    <message>
        <source>kod zadania: osiem liter i cyfr, np. N8E2-GS04</source>
        <translation>код завдання: вісім літер і цифр, напр. N8E2-GS04</translation>
    </message>
    <message>
        <source>wavelength, spacing, distance, slit-width albo kilka z nich po przecinku</source>
        <translation>wavelength, spacing, distance, slit-width або кілька з них через кому</translation>
    </message>
    <message>
        <source>od %1 do 10, co %1</source>
        <translation>від %1 до 10, з кроком %1</translation>
    </message>
    <message>
        <source>od 1 do %1</source>
        <translation>від 1 до %1</translation>
    </message>
    <message>
        <source>KOD</source>
        <translation>КОД</translation>
    </message>
    <message>
        <source>otwiera zadanie ucznia o tym kodzie, z ukrytymi wartościami</source>
        <translation>відкриває завдання учня з цим кодом, із прихованими значеннями</translation>
    </message>
    <message>
        <source>WIELKOŚCI</source>
        <translation>ВЕЛИЧИНИ</translation>
    </message>
    <message>
        <source>ukrywa przed uczniami wielkości, np. wavelength albo spacing,slit-width</source>
        <translation>приховує від учнів величини, напр. wavelength або spacing,slit-width</translation>
    </message>
    <message>
        <source>PROCENT</source>
        <translation>ВІДСОТКИ</translation>
    </message>
    <message>
        <source>tolerancja sprawdzania odpowiedzi w procentach: %1 (bez opcji: 3)</source>
        <translation>допуск перевірки відповідей у відсотках: %1 (без параметра: 3)</translation>
    </message>
    <message>
        <source>liczba zadań w zestawie: od 1 do 200 (bez opcji: 30)</source>
        <translation>кількість завдань у наборі: від 1 до 200 (без параметра: 30)</translation>
    </message>
    <message>
        <source>ziarno losowania: to samo ziarno daje ten sam zestaw (bez opcji: losowe)</source>
        <translation>зерно жеребкування: те саме зерно дає той самий набір (без параметра: випадкове)</translation>
    </message>
    <message>
        <source>opcja „%1” ma znaczenie tylko obok „--export-png”</source>
        <translation>параметр «%1» має сенс лише поряд із «--export-png»</translation>
    </message>
    <message>
        <source>opcja „%1” ma znaczenie tylko obok „--export-png” albo „--export-worksheet”</source>
        <translation>параметр «%1» має сенс лише поряд із «--export-png» або «--export-worksheet»</translation>
    </message>
    <message>
        <source>opcja „--task” podaje całe zadanie; nie można podać obok niej „%1”</source>
        <translation>параметр «--task» задає все завдання; поряд із ним не можна задати «%1»</translation>
    </message>
    <message>
        <source>opcja „--hide”: szerokości szczelin nie można ukryć przy „--narrow-slits”, gdzie szczeliny są wąskie wobec długości fali</source>
        <translation>параметр «--hide»: ширину щілин не можна приховати разом із «--narrow-slits», де щілини вузькі порівняно з довжиною хвилі</translation>
    </message>
    <message>
        <source>opcja „%1” ma znaczenie tylko obok „--export-class-set”</source>
        <translation>параметр «%1» має сенс лише поряд із «--export-class-set»</translation>
    </message>
    <message>
        <source>opcja „--export-class-set” wymaga „--hide”: którą wielkość mają znaleźć uczniowie</source>
        <translation>параметр «--export-class-set» потребує «--hide»: яку величину мають знайти учні</translation>
    </message>
    <message>
        <source>ukryte wielkości dają tylko %1 różnych zadań, a „--pupils” prosi o %2</source>
        <translation>приховані величини дають лише %1 різних завдань, а «--pupils» просить %2</translation>
    </message>
    <message>
        <source>światło białe: widmo ciągłe światła dziennego (D65) od 380 do 760 nm</source>
        <translation>біле світло: суцільний спектр денного світла (D65) від 380 до 760 нм</translation>
    </message>
    <message>
        <source>światło białe żarówki (iluminant A) zamiast światła dziennego</source>
        <translation>біле світло лампи розжарювання (джерело A) замість денного світла</translation>
    </message>
    <message>
        <source>opcje „--white-light” i „--bulb-light” wykluczają się: światło jest jedno</source>
        <translation>опції «--white-light» і «--bulb-light» виключають одна одну: світло одне</translation>
    </message>
    <message>
        <source>opcja „--wavelength”: wartość „%2” nie ma znaczenia przy „%1”, gdzie świecą wszystkie długości fali naraz</source>
        <translation>опція «--wavelength»: значення «%2» не має сенсу з «%1», де світять усі довжини хвиль одразу</translation>
    </message>
    <message>
        <source>zapisuje w CSV zestaw zadań dla klasy, ukryte wartości wylosowane, nie otwierając okna; obok „--export-worksheet” arkusz ma stronę dla każdego kodu</source>
        <translation>записує в CSV набір завдань для класу з випадково вибраними прихованими значеннями, не відкриваючи вікна; разом із «--export-worksheet» робочий аркуш має сторінку для кожного коду</translation>
    </message>
</context>
<context>
    <name>render</name>
    <message>
        <source>Natężenie</source>
        <translation>Інтенсивність</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[см]</translation>
    </message>
    <message>
        <source>natężenie względne</source>
        <translation>відносна інтенсивність</translation>
    </message>
    <message>
        <source>wiersz wykresu</source>
        <translation>рядок графіка</translation>
    </message>
    <message>
        <source>kolor paska</source>
        <translation>колір смуги</translation>
    </message>
    <message>
        <source>waskie</source>
        <translation>vuzki</translation>
    </message>
    <message>
        <source>długość fali </source>
        <translation>довж. хвилі</translation>
    </message>
    <message>
        <source>odległość szczelin d =</source>
        <translation>між щілинами d =</translation>
    </message>
    <message>
        <source>odległość od ekranu L =</source>
        <translation>відстань до екрана L =</translation>
    </message>
    <message>
        <source>szerrokość szczelin a =</source>
        <translation>ширина щілин a =</translation>
    </message>
    <message>
        <source>fioletowe</source>
        <translation>фіолетове</translation>
    </message>
    <message>
        <source>niebieskie</source>
        <translation>синє</translation>
    </message>
    <message>
        <source>błękitne</source>
        <translation>блакитне</translation>
    </message>
    <message>
        <source>zielone</source>
        <translation>зелене</translation>
    </message>
    <message>
        <source>żółte</source>
        <translation>жовте</translation>
    </message>
    <message>
        <source>pomarańczowe</source>
        <translation>помаранчеве</translation>
    </message>
    <message>
        <source>czerwone</source>
        <translation>червоне</translation>
    </message>
    <message>
        <source>Obraz doświadczenia</source>
        <translation>Зображення досліду</translation>
    </message>
    <message>
        <source>Światło jest %1. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie co %2 cm; jeden z nich leży na środku ekranu.</source>
        <translation>Світло %1. Світлі смуги, розділені темними, повторюються на екрані через кожні %2 см; одна з них лежить у центрі екрана.</translation>
    </message>
    <message>
        <source> Szczeliny są bardzo wąskie, więc wszystkie jasne prążki są jednakowo jasne.</source>
        <translation> Щілини дуже вузькі, тому всі світлі смуги однаково яскраві.</translation>
    </message>
    <message>
        <source> Obwiednia dyfrakcyjna przygasza prążki ku brzegom: jej pierwsze ciemne pasmo leży %1 cm od środka po obu stronach, a prążki dalej są znacznie słabsze.</source>
        <translation> Дифракційна обвідна послаблює смуги до країв: її перша темна смуга лежить на відстані %1 см від центру з обох боків, а смуги далі від центру значно слабші.</translation>
    </message>
    <message>
        <source> Obwiednia dyfrakcyjna przygasza prążki ku brzegom ekranu; jej pierwsze ciemne pasmo wypadłoby %1 cm od środka, poza brzegiem ekranu, który sięga %2 cm w każdą stronę.</source>
        <translation> Дифракційна обвідна послаблює смуги до країв екрана; її перша темна смуга лежала б на відстані %1 см від центру, за краєм екрана, який сягає %2 см в обидва боки.</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>a  regulowane</source>
        <translation>a  регульована</translation>
    </message>
    <message>
        <source>purpurowe</source>
        <translation>пурпурове</translation>
    </message>
    <message>
        <source>białe</source>
        <translation>біле</translation>
    </message>
    <message>
        <source>szare</source>
        <translation>сіре</translation>
    </message>
    <message>
        <source>czarne</source>
        <translation>чорне</translation>
    </message>
    <message>
        <source>brązowe</source>
        <translation>коричневе</translation>
    </message>
    <message>
        <source>różowe</source>
        <translation>рожеве</translation>
    </message>
    <message>
        <source>nie można utworzyć obrazu PNG: za mało pamięci.</source>
        <translation>не вдається створити зображення PNG: замало пам’яті.</translation>
    </message>
    <message>
        <source> Obwiednia przesuwa szczyty jasnych prążków nieco ku środkowi względem miejsc ich rzędów m (różnica dróg mλ), a rzędu, którego miejsce wypada w jej ciemnym paśmie, brak na obrazie.</source>
        <translation> Обвідна трохи зсуває максимуми світлих смуг до центру відносно місць їхніх порядків m (різниця ходу mλ), а порядку, місце якого припадає на її темну смугу, на зображенні немає.</translation>
    </message>
    <message>
        <source>ukryta</source>
        <translation>прихована</translation>
    </message>
    <message>
        <source>luminancja względna Y/Y₀ (światło żarówki A)</source>
        <translation>відносна яскравість Y/Y₀ (лампа розжарювання A)</translation>
    </message>
    <message>
        <source>luminancja względna Y/Y₀ (światło białe D65)</source>
        <translation>відносна яскравість Y/Y₀ (біле світло D65)</translation>
    </message>
    <message>
        <source>Światło jest białe, żarówki: widmo ciągłe od 380 do 760 nm.</source>
        <translation>Світло біле, від лампи розжарювання: суцільний спектр від 380 до 760 нм.</translation>
    </message>
    <message>
        <source>Światło jest białe, dzienne: widmo ciągłe od 380 do 760 nm.</source>
        <translation>Світло біле, денне: суцільний спектр від 380 до 760 нм.</translation>
    </message>
    <message>
        <source> Na środku ekranu światło jest %1. Po obu stronach środka przechodzi najpierw w %2, a za ciemnym pasmem wraca jako %3; dalej barwy się mieszają i blakną.</source>
        <translation> У центрі екрана світло %1. По обидва боки від центру воно спершу %2, а за темною смугою знову %3; далі кольори змішуються й блякнуть.</translation>
    </message>
    <message>
        <source> Każda barwa ma własny odstęp prążków; dla zieleni 550 nm wynosi on %1 cm.</source>
        <translation> Кожен колір має власну відстань між смугами; для зеленого 550 нм вона становить %1 см.</translation>
    </message>
    <message>
        <source>światło białe</source>
        <translation>біле світло</translation>
    </message>
    <message>
        <source>żarówka</source>
        <translation>лампа</translation>
    </message>
    <message>
        <source>odniesienie: %1</source>
        <translation>еталон: %1</translation>
    </message>
    <message>
        <source> Zachowano odniesienie (%1): jego obraz leży w dolnej połowie paska, a na wykresie jego krzywa jest kropkowana.</source>
        <translation> Збережено еталон (%1): його картина лежить у нижній половині смуги, а його крива на графіку пунктирна.</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>odstęp prążków na wykresie [%1]</source>
        <translation>відстань між смугами на графіку [%1]</translation>
    </message>
    <message>
        <source>pierwsze zero obwiedni λL/a [%1]</source>
        <translation>перший нуль обвідної λL/a [%1]</translation>
    </message>
    <message>
        <source>nie można utworzyć arkusza PDF: za mało pamięci.</source>
        <translation>не вдається створити аркуш PDF: замало пам’яті.</translation>
    </message>
    <message>
        <source>Oblicz długość fali %1 z odstępu Δx, który zmierzyłeś.</source>
        <translation>Обчисліть довжину хвилі %1 за виміряною відстанню Δx.</translation>
    </message>
    <message>
        <source>Oblicz odległość szczelin %1 z odstępu Δx, który zmierzyłeś.</source>
        <translation>Обчисліть відстань між щілинами %1 за виміряною відстанню Δx.</translation>
    </message>
    <message>
        <source>Oblicz odległość od szczelin do ekranu %1 z odstępu Δx, który zmierzyłeś.</source>
        <translation>Обчисліть відстань від щілин до екрана %1 за виміряною відстанню Δx.</translation>
    </message>
    <message>
        <source>Odczytaj, gdzie obwiednia ma pierwsze zero x₁ (najbliżej środka miejsce, gdzie gasną prążki), i oblicz szerokość szczelin %1.</source>
        <translation>Знайдіть, де обвідна має перший нуль x₁ (найближче до центру місце, де смуги згасають), і обчисліть ширину щілин %1.</translation>
    </message>
    <message>
        <source>a ≪ λ: obwiednia nie ma zera na ekranie.</source>
        <translation>a ≪ λ: обвідна не має нуля на екрані.</translation>
    </message>
    <message>
        <source>(poza ekranem)</source>
        <translation>(поза екраном)</translation>
    </message>
    <message>
        <source>Dyfrakcja światła na dwóch szczelinach – arkusz ćwiczeń</source>
        <translation>Дифракція світла на двох щілинах – робочий аркуш</translation>
    </message>
    <message>
        <source>Odpowiedzi dla nauczyciela</source>
        <translation>Відповіді для вчителя</translation>
    </message>
    <message>
        <source>Kod zadania: %1</source>
        <translation>Код завдання: %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko:</source>
        <translation>Ім’я та прізвище:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Wielkości</source>
        <translation>Величини</translation>
    </message>
    <message>
        <source>Wzory</source>
        <translation>Формули</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Pytania</source>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Odpowiedzi</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>≪ λ (szczeliny wąskie)</source>
        <translation>≪ λ (вузькі щілини)</translation>
    </message>
    <message>
        <source>odstęp jasnych prążków: %1</source>
        <translation>відстань між світлими смугами: %1</translation>
    </message>
    <message>
        <source>natężenie: %1</source>
        <translation>інтенсивність: %1</translation>
    </message>
    <message>
        <source>%1, gdzie %2: interferencja światła z dwóch szczelin</source>
        <translation>%1, де %2: інтерференція світла від двох щілин</translation>
    </message>
    <message>
        <source>%1, gdzie %2: dyfrakcja na jednej szczelinie, obwiednia prążków</source>
        <translation>%1, де %2: дифракція на одній щілині, обвідна смуг</translation>
    </message>
    <message>
        <source>pierwsze zero obwiedni: %1</source>
        <translation>перший нуль обвідної: %1</translation>
    </message>
    <message>
        <source>liczba prążków n</source>
        <translation>кількість смуг n</translation>
    </message>
    <message>
        <source>ich szerokość w [%1]</source>
        <translation>їхня ширина w [%1]</translation>
    </message>
    <message>
        <source>Zmierz na wykresie albo na pasku szerokość w kilku (n) sąsiednich prążków, od jasnego prążka do jasnego prążka odległego o n, i oblicz Δx = w / n.</source>
        <translation>На графіку або на смужці виміряйте ширину w кількох (n) сусідніх смуг, від світлої смуги до світлої смуги через n, і обчисліть Δx = w / n.</translation>
    </message>
    <message>
        <source>Oblicz Δx = λ·L / d z podanych wielkości i porównaj z odstępem, który zmierzyłeś. O ile procent się różnią?</source>
        <translation>Обчисліть Δx = λ·L / d за даними величинами і порівняйте з виміряною відстанню. На скільки відсотків вони відрізняються?</translation>
    </message>
    <message>
        <source>λ·L / d ≈ %1; staranny pomiar różni się o kilka procent.</source>
        <translation>λ·L / d ≈ %1; ретельне вимірювання відрізняється на кілька відсотків.</translation>
    </message>
    <message>
        <source>Szerokość w odczytujesz z dokładnością do około 1 mm. Jaki to daje błąd Δx? Jak go zmniejszyć?</source>
        <translation>Ширину w ви зчитуєте з точністю приблизно до 1 мм. Яку похибку це дає для Δx? Як її зменшити?</translation>
    </message>
    <message>
        <source>Około 1 mm / n: przy n = 5 to %1 (%2 % z Δx); im więcej prążków n, tym mniejszy błąd.</source>
        <translation>Приблизно 1 мм / n: при n = 5 це %1 (%2 % від Δx); що більше смуг n, то менша похибка.</translation>
    </message>
    <message>
        <source>Jak zmieni się Δx, gdy szczeliny zbliżymy do siebie dwa razy? A gdy odsuniemy ekran?</source>
        <translation>Як зміниться Δx, якщо щілини наблизити одна до одної вдвічі? А якщо відсунути екран?</translation>
    </message>
    <message>
        <source>Δx wzrośnie dwa razy, do %1; dalszy ekran daje większe Δx, w proporcji do L.</source>
        <translation>Δx зросте вдвічі, до %1; дальший екран дає більше Δx, пропорційно до L.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>код</translation>
    </message>
    <message>
        <source>* wielkość ukryta przed uczniami</source>
        <translation>* величина, прихована від учнів</translation>
    </message>
    <message>
        <source>%1; prążki liczone dla zieleni λ = %2</source>
        <translation>%1; смуги лічено для зеленого, λ = %2</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>błąd wewnętrzny: %1</source>
        <translation>внутрішня помилка: %1</translation>
    </message>
    <message>
        <source>Wystąpił nieoczekiwany błąd wewnętrzny programu. Program działa dalej.</source>
        <translation>Сталася неочікувана внутрішня помилка програми. Програма працює далі.</translation>
    </message>
    <message>
        <source>Kopiuj obraz</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Zapisz obraz…</source>
        <translation>Зберегти зображення…</translation>
    </message>
    <message>
        <source>Zapisz dane…</source>
        <translation>Зберегти дані…</translation>
    </message>
    <message>
        <source>Język / Language</source>
        <translation>Мова / Language</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Zapisz dane</source>
        <translation>Зберегти дані</translation>
    </message>
    <message>
        <source>Dane CSV (*.csv)</source>
        <translation>Дані CSV (*.csv)</translation>
    </message>
    <message>
        <source>Lumora (dwie szczeliny)</source>
        <translation>Lumora (дві щілини)</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Powiększ</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Pomniejsz</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Rzeczywista wielkość</source>
        <translation>Справжній розмір</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>o jeden krok w dół</source>
        <translation>на один крок униз</translation>
    </message>
    <message>
        <source>o jeden krok w górę</source>
        <translation>на один крок угору</translation>
    </message>
    <message>
        <source>o duży krok w dół</source>
        <translation>на великий крок униз</translation>
    </message>
    <message>
        <source>o duży krok w górę</source>
        <translation>на великий крок угору</translation>
    </message>
    <message>
        <source>najmniejsza wartość</source>
        <translation>найменше значення</translation>
    </message>
    <message>
        <source>największa wartość</source>
        <translation>найбільше значення</translation>
    </message>
    <message>
        <source>Skróty i pomiary</source>
        <translation>Клавіші та вимірювання</translation>
    </message>
    <message>
        <source>Dopasuj do ekranu</source>
        <translation>Припасувати до екрана</translation>
    </message>
    <message>
        <source>Pełny ekran.
Esc albo F11 – powrót do okna.</source>
        <translation>На весь екран.
Esc або F11 — назад до вікна.</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Polecenia</source>
        <translation>Команди</translation>
    </message>
    <message>
        <source>usuwa linijkę, potem kursor pomiarowy, potem wychodzi z pełnego ekranu</source>
        <translation>прибирає лінійку, потім вимірювальний курсор, потім виходить із повноекранного режиму</translation>
    </message>
    <message>
        <source>Suwaki λ, d, L, a (wybrane klawiszem Tab)</source>
        <translation>Смуги прокручування λ, d, L, a (вибрані клавішею Tab)</translation>
    </message>
    <message>
        <source>następna albo poprzednia kontrolka</source>
        <translation>наступний або попередній елемент керування</translation>
    </message>
    <message>
        <source>Mysz na obrazach</source>
        <translation>Миша на зображеннях</translation>
    </message>
    <message>
        <source>menu obrazów: kopiowanie, zapis, pomiary, powiększenie</source>
        <translation>меню зображень: копіювання, збереження, вимірювання, масштаб</translation>
    </message>
    <message>
        <source>Menu obrazów, bez klawiszy</source>
        <translation>Меню зображень, без клавіш</translation>
    </message>
    <message>
        <source>etykieta i linia pod wskaźnikiem myszy</source>
        <translation>підпис і лінія під вказівником миші</translation>
    </message>
    <message>
        <source>Opcje (wybrane klawiszem Tab)</source>
        <translation>Параметри (вибрані клавішею Tab)</translation>
    </message>
    <message>
        <source>druga opcja: a regulowane albo a &lt;&lt; λ</source>
        <translation>інший варіант: a регульована або a &lt;&lt; λ</translation>
    </message>
    <message>
        <source>Pomiar</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Pokaż rzędy prążków</source>
        <translation>Показати порядки смуг</translation>
    </message>
    <message>
        <source>Odczyt pod wskaźnikiem</source>
        <translation>Показ під вказівником</translation>
    </message>
    <message>
        <source>Ustaw wartości…</source>
        <translation>Задати значення…</translation>
    </message>
    <message>
        <source>Otwórz doświadczenie…</source>
        <translation>Відкрити дослід…</translation>
    </message>
    <message>
        <source>Zapisz doświadczenie…</source>
        <translation>Зберегти дослід…</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Stan początkowy</source>
        <translation>Початковий стан</translation>
    </message>
    <message>
        <source>doświadczenie, od którego okno zaczęło; to też można cofnąć</source>
        <translation>дослід, з якого почалося вікно; це теж можна скасувати</translation>
    </message>
    <message>
        <source>Doświadczenie</source>
        <translation>Дослід</translation>
    </message>
    <message>
        <source>Widok</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Doświadczenie Lumora (*.lumora)</source>
        <translation>Дослід Lumora (*.lumora)</translation>
    </message>
    <message>
        <source>Ostatnie doświadczenia</source>
        <translation>Останні досліди</translation>
    </message>
    <message>
        <source>Pominięte nieznane klucze: %1.</source>
        <translation>Пропущено невідомі ключі: %1.</translation>
    </message>
    <message>
        <source>Otwórz doświadczenie</source>
        <translation>Відкрити дослід</translation>
    </message>
    <message>
        <source>Zapisz doświadczenie</source>
        <translation>Зберегти дослід</translation>
    </message>
    <message>
        <source>dozwolone od %1 do %2 %3</source>
        <translation>допустимо від %1 до %2 %3</translation>
    </message>
    <message>
        <source>miejsca jasnych prążków rzędu m (różnica dróg mλ) i ciemne pasy obwiedni na wykresie</source>
        <translation>місця світлих смуг порядку m (різниця ходу mλ) і темні смуги обвідної на графіку</translation>
    </message>
    <message>
        <source>Ustaw wartości</source>
        <translation>Задати значення</translation>
    </message>
    <message>
        <source>szczeliny bardzo wąskie wobec długości fali (a &lt;&lt; λ)</source>
        <translation>щілини дуже вузькі порівняно з довжиною хвилі (a &lt;&lt; λ)</translation>
    </message>
    <message>
        <source>poza zakresem: %1</source>
        <translation>поза діапазоном: %1</translation>
    </message>
    <message>
        <source>między krokami: ustawione zostanie %1 %2</source>
        <translation>між кроками: буде встановлено %1 %2</translation>
    </message>
    <message>
        <source>Drukuj obraz…</source>
        <translation>Друкувати зображення…</translation>
    </message>
    <message>
        <source>Zapisz serię pomiarów (zmienne L)…</source>
        <translation>Зберегти серію вимірювань (змінна L)…</translation>
    </message>
    <message>
        <source>Zapisz serię pomiarów (zmienne d)…</source>
        <translation>Зберегти серію вимірювань (змінна d)…</translation>
    </message>
    <message>
        <source>Arkusz ćwiczeń (PDF)…</source>
        <translation>Робочий аркуш (PDF)…</translation>
    </message>
    <message>
        <source>Drukuj…</source>
        <translation>Друкувати…</translation>
    </message>
    <message>
        <source>arkusz ćwiczeń ze stroną odpowiedzi dla nauczyciela</source>
        <translation>робочий аркуш зі сторінкою відповідей для вчителя</translation>
    </message>
    <message>
        <source>nie można drukować: drukarka nie przyjęła stron.</source>
        <translation>не вдається друкувати: принтер не прийняв сторінок.</translation>
    </message>
    <message>
        <source>Zapisz serię pomiarów</source>
        <translation>Зберегти серію вимірювань</translation>
    </message>
    <message>
        <source>Zapisz arkusz ćwiczeń</source>
        <translation>Зберегти робочий аркуш</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź</source>
        <translation>Перевірити відповідь</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Twoja odpowiedź</source>
        <translation>Твоя відповідь</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Wpisz liczbę, na przykład 589 albo 0,025.</source>
        <translation>Введи число, наприклад 589 або 0,025.</translation>
    </message>
    <message>
        <source>Dobrze: odpowiedź mieści się w tolerancji %1 %.</source>
        <translation>Правильно: відповідь у межах допуску %1 %.</translation>
    </message>
    <message>
        <source>Za dużo: odpowiedź jest większa od szukanej wartości.</source>
        <translation>Забагато: відповідь більша за шукане значення.</translation>
    </message>
    <message>
        <source>Za mało: odpowiedź jest mniejsza od szukanej wartości.</source>
        <translation>Замало: відповідь менша за шукане значення.</translation>
    </message>
    <message>
        <source>Zadanie: nieznana wartość…</source>
        <translation>Завдання: невідоме значення…</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź…</source>
        <translation>Перевірити відповідь…</translation>
    </message>
    <message>
        <source>Pokaż wartości</source>
        <translation>Показати значення</translation>
    </message>
    <message>
        <source>Zapisz zestaw kodów</source>
        <translation>Зберегти набір кодів</translation>
    </message>
    <message>
        <source>Tabela CSV (*.csv)</source>
        <translation>Таблиця CSV (*.csv)</translation>
    </message>
    <message>
        <source>zestaw-zadan.csv</source>
        <translation>nabir-zavdan.csv</translation>
    </message>
    <message>
        <source>Zadanie: nieznana wartość</source>
        <translation>Завдання: невідоме значення</translation>
    </message>
    <message>
        <source>np. N8E2-GS04</source>
        <translation>напр. N8E2-GS04</translation>
    </message>
    <message>
        <source>Kod zadania ucznia</source>
        <translation>Код завдання учня</translation>
    </message>
    <message>
        <source>Rozpocznij zadanie</source>
        <translation>Почати завдання</translation>
    </message>
    <message>
        <source>Ukryte wielkości</source>
        <translation>Приховані величини</translation>
    </message>
    <message>
        <source>wartości takie, jak ustawione</source>
        <translation>значення, як встановлено</translation>
    </message>
    <message>
        <source>wartości wylosowane z zakresów</source>
        <translation>значення, випадково вибрані з діапазонів</translation>
    </message>
    <message>
        <source>Tolerancja odpowiedzi</source>
        <translation>Допуск відповіді</translation>
    </message>
    <message>
        <source>Zestaw dla klasy</source>
        <translation>Набір для класу</translation>
    </message>
    <message>
        <source>Liczba uczniów</source>
        <translation>Кількість учнів</translation>
    </message>
    <message>
        <source>Ziarno losowania</source>
        <translation>Зерно жеребкування</translation>
    </message>
    <message>
        <source>Zapisz zestaw kodów…</source>
        <translation>Зберегти набір кодів…</translation>
    </message>
    <message>
        <source>To nie jest kod zadania: osiem liter i cyfr, jak N8E2-GS04.</source>
        <translation>Це не код завдання: вісім літер і цифр, як N8E2-GS04.</translation>
    </message>
    <message>
        <source>Zaznacz wielkość do ukrycia albo wpisz kod zadania ucznia.</source>
        <translation>Познач величину, яку приховати, або введи код завдання учня.</translation>
    </message>
    <message>
        <source>Ukryte wielkości dają tylko %1 różnych zadań.</source>
        <translation>Приховані величини дають лише %1 різних завдань.</translation>
    </message>
    <message>
        <source>Nie można drukować: w systemie nie ma żadnej drukarki. Arkusz ćwiczeń zapisuje do pliku PDF polecenie „Arkusz ćwiczeń (PDF)…”, obraz – „Zapisz obraz…”.</source>
        <translation>Друк неможливий: у системі немає жодного принтера. Робочий аркуш записує у файл PDF команда «Робочий аркуш (PDF)…», зображення – «Зберегти зображення…».</translation>
    </message>
    <message>
        <source>Światło białe</source>
        <translation>Біле світло</translation>
    </message>
    <message>
        <source>widmo ciągłe światła dziennego (D65) zamiast jednej długości fali</source>
        <translation>суцільний спектр денного світла (D65) замість однієї довжини хвилі</translation>
    </message>
    <message>
        <source>Światło żarówki</source>
        <translation>Лампа розжарювання</translation>
    </message>
    <message>
        <source>widmo ciągłe żarówki (iluminant A) zamiast jednej długości fali</source>
        <translation>суцільний спектр лампи розжарювання (джерело A) замість однієї довжини хвилі</translation>
    </message>
    <message>
        <source>Zachowaj jako odniesienie</source>
        <translation>Зберегти як еталон</translation>
    </message>
    <message>
        <source>Usuń odniesienie</source>
        <translation>Прибрати еталон</translation>
    </message>
    <message>
        <source>zachowany obraz znika z paska i wykresu</source>
        <translation>збережена картина зникає зі смуги й графіка</translation>
    </message>
    <message>
        <source>Pomiar na odniesieniu</source>
        <translation>Вимірювати еталон</translation>
    </message>
    <message>
        <source>Menu programu</source>
        <translation>Меню програми</translation>
    </message>
    <message>
        <source>Menu obrazów</source>
        <translation>Меню зображень</translation>
    </message>
    <message>
        <source>o dziesięć kroków w dół</source>
        <translation>на десять кроків униз</translation>
    </message>
    <message>
        <source>o dziesięć kroków w górę</source>
        <translation>на десять кроків угору</translation>
    </message>
    <message>
        <source>Powiększenie %1 to największe, jakie dają klawisze.</source>
        <translation>Масштаб %1 — найбільший, який дають клавіші.</translation>
    </message>
    <message>
        <source>Powiększenie %1 nie mieści się na ekranie.</source>
        <translation>Масштаб %1 не вміщується на екрані.</translation>
    </message>
    <message>
        <source>Ctrl+9 – dopasuj do ekranu.</source>
        <translation>Ctrl+9 — припасувати до екрана.</translation>
    </message>
    <message>
        <source>Okno ma stały rozmiar.
Ctrl+9 – dopasuj do ekranu.</source>
        <translation>Вікно має сталий розмір.
Ctrl+9 — припасувати до екрана.</translation>
    </message>
    <message>
        <source>%1 (na suwakach %2 o jeden krok)</source>
        <translation>%1 (на повзунках %2 — на один крок)</translation>
    </message>
    <message>
        <source>prawy przycisk na obrazach</source>
        <translation>права кнопка на зображеннях</translation>
    </message>
    <message>
        <source>Zapisz arkusze zestawu</source>
        <translation>Зберегти робочі аркуші набору</translation>
    </message>
    <message>
        <source>zestaw-zadan.pdf</source>
        <translation>nabir-zavdan.pdf</translation>
    </message>
    <message>
        <source>Zapisz arkusze zestawu (PDF)…</source>
        <translation>Зберегти робочі аркуші набору (PDF)…</translation>
    </message>
</context>
</TS>
