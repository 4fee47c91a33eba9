<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardKeyboard</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>CompareChart</name>
    <message>
        <source>Reward per episode: mean of the runs, with its 95 % interval</source>
        <translation>Belohnung je Episode: Mittel der Läufe, mit 95-%-Intervall</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Episode</translation>
    </message>
    <message>
        <source>Sum of rewards during the episode</source>
        <translation>Summe der Belohnungen in der Episode</translation>
    </message>
    <message>
        <source>Steps per episode: mean of the runs, with its 95 % interval</source>
        <translation>Schritte je Episode: Mittel der Läufe, mit 95-%-Intervall</translation>
    </message>
    <message>
        <source>Steps (logarithmic)</source>
        <translation>Schritte (logarithmisch)</translation>
    </message>
    <message>
        <source> (one episode, drawn across)</source>
        <translation> (eine Episode, quer gezeichnet)</translation>
    </message>
    <message>
        <source>shortest way (%1 steps)</source>
        <translation>kürzester Weg (%1 Schritte)</translation>
    </message>
</context>
<context>
    <name>CompareLearnersWindow</name>
    <message>
        <source>Compare learners</source>
        <translation>Lernverfahren vergleichen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Shared settings of the Learner page</source>
        <translation>Gemeinsame Einstellungen der Seite Lernverfahren</translation>
    </message>
    <message>
        <source>Each learner&apos;s remembered settings</source>
        <translation>Die gemerkten Einstellungen jedes Lernverfahrens</translation>
    </message>
    <message>
        <source>Runs of each (seeds 1..K)</source>
        <translation>Läufe je Verfahren (Startwerte 1..K)</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose the learners and press Compare. Each learner trains from the maze&apos;s cat and mouse under the settings above; the cat&apos;s table is not changed.</source>
        <translation>Wählen Sie die Lernverfahren und drücken Sie Vergleichen. Jedes Lernverfahren trainiert von Katze und Maus des Labyrinths aus mit den Einstellungen oben; die Tabelle der Katze bleibt unverändert.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Steps per episode</source>
        <translation>Schritte je Episode</translation>
    </message>
    <message>
        <source>Reward per episode</source>
        <translation>Belohnung je Episode</translation>
    </message>
    <message>
        <source>Smoothing window (episodes)</source>
        <translation>Glättungsfenster (Episoden)</translation>
    </message>
    <message>
        <source>Mean steps per episode</source>
        <translation>Mittlere Schritte je Episode</translation>
    </message>
    <message>
        <source>Save PNG...</source>
        <translation>PNG speichern...</translation>
    </message>
    <message>
        <source>Save SVG...</source>
        <translation>SVG speichern...</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>CSV speichern...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>its own: %1</source>
        <translation>eigene: %1</translation>
    </message>
    <message>
        <source>Every learner: %1 (from the Learner page, %2).</source>
        <translation>Jedes Lernverfahren: %1 (von der Seite Lernverfahren, %2).</translation>
    </message>
    <message>
        <source>Each learner with its own settings on the Learner page.</source>
        <translation>Jedes Lernverfahren mit seinen eigenen Einstellungen auf der Seite Lernverfahren.</translation>
    </message>
    <message>
        <source>Choose at least one learner to compare.</source>
        <translation>Wählen Sie mindestens ein Lernverfahren zum Vergleichen.</translation>
    </message>
    <message>
        <source>Comparing %1 learners, %2 runs each...</source>
        <translation>%1 Lernverfahren werden verglichen, je %2 Läufe...</translation>
    </message>
    <message>
        <source>Comparison cancelled; the last chart stays.</source>
        <translation>Vergleich abgebrochen; das letzte Diagramm bleibt.</translation>
    </message>
    <message>
        <source>Nothing compared.</source>
        <translation>Nichts verglichen.</translation>
    </message>
    <message>
        <source>, each point the mean of the last %1 episodes</source>
        <translation>, jeder Punkt das Mittel der letzten %1 Episoden</translation>
    </message>
    <message>
        <source>%1 runs of each learner; shortest way %2 steps%3. %4</source>
        <translation>%1 Läufe je Lernverfahren; kürzester Weg %2 Schritte%3. %4</translation>
    </message>
    <message>
        <source>There is no comparison to save yet.</source>
        <translation>Es gibt noch keinen Vergleich zum Speichern.</translation>
    </message>
    <message>
        <source>Could not write %1: the chart could not be drawn.</source>
        <translation>%1 konnte nicht geschrieben werden: das Diagramm ließ sich nicht zeichnen.</translation>
    </message>
    <message>
        <source>Save comparison</source>
        <translation>Vergleich speichern</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Sweeping %1 over %2 values: %3 learners, %4 runs each...</source>
        <translation>%1 wird über %2 Werte variiert: %3 Lerner, je %4 Läufe ...</translation>
    </message>
    <message>
        <source>Cumulative reward over %1 steps: %2 learners, %3 runs each...</source>
        <translation>Kumulierte Belohnung über %1 Schritte: %2 Lerner, je %3 Läufe ...</translation>
    </message>
    <message>
        <source>Cumulative reward: mean of the runs, with its 95 % interval</source>
        <translation>Kumulierte Belohnung: Mittel der Läufe, mit seinem 95-%-Intervall</translation>
    </message>
    <message>
        <source>Training step</source>
        <translation>Trainingsschritt</translation>
    </message>
    <message>
        <source>Sum of the rewards since the run&apos;s start</source>
        <translation>Summe der Belohnungen seit Beginn des Laufs</translation>
    </message>
    <message>
        <source>Reward per episode against %1: mean of the runs, with its 95 % interval</source>
        <translation>Belohnung je Episode über %1: Mittel der Läufe, mit seinem 95-%-Intervall</translation>
    </message>
    <message>
        <source>Steps per episode against %1: mean of the runs, with its 95 % interval</source>
        <translation>Schritte je Episode über %1: Mittel der Läufe, mit seinem 95-%-Intervall</translation>
    </message>
    <message>
        <source>Mean reward per episode of a run</source>
        <translation>Mittlere Belohnung je Episode eines Laufs</translation>
    </message>
    <message>
        <source>Mean steps per episode of a run</source>
        <translation>Mittlere Schritte je Episode eines Laufs</translation>
    </message>
    <message>
        <source>over the first %1 episodes of each run</source>
        <translation>über die ersten %1 Episoden jedes Laufs</translation>
    </message>
    <message>
        <source>over the last %1 episodes of each run</source>
        <translation>über die letzten %1 Episoden jedes Laufs</translation>
    </message>
    <message>
        <source>over all the episodes of each run</source>
        <translation>über alle Episoden jedes Laufs</translation>
    </message>
    <message>
        <source>%1 runs of each learner at each of the %2 values of %3, %4. %5</source>
        <translation>%1 Läufe jedes Lerners bei jedem der %2 Werte von %3, %4. %5</translation>
    </message>
    <message>
        <source>%1 runs of each learner, %2 training steps each. %3</source>
        <translation>%1 Läufe jedes Lerners, je %2 Trainingsschritte. %3</translation>
    </message>
</context>
<context>
    <name>CompareStudyPart</name>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Learning curves (steps and reward per episode)</source>
        <translation>Lernkurven (Schritte und Belohnung je Episode)</translation>
    </message>
    <message>
        <source>Parameter sweep</source>
        <translation>Parameterstudie</translation>
    </message>
    <message>
        <source>Cumulative reward</source>
        <translation>Kumulierte Belohnung</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>FROM:TO:STEP, or the values one by one: V1,V2,...</source>
        <translation>VON:BIS:SCHRITT, oder die Werte einzeln: V1,V2,...</translation>
    </message>
    <message>
        <source>Steps per episode</source>
        <translation>Schritte je Episode</translation>
    </message>
    <message>
        <source>Reward per episode</source>
        <translation>Belohnung je Episode</translation>
    </message>
    <message>
        <source>over all episodes</source>
        <translation>über alle Episoden</translation>
    </message>
    <message>
        <source>over the first N (interim)</source>
        <translation>über die ersten N (Zwischenstand)</translation>
    </message>
    <message>
        <source>over the last N (asymptotic)</source>
        <translation>über die letzten N (asymptotisch)</translation>
    </message>
    <message>
        <source>N = </source>
        <translation>N = </translation>
    </message>
    <message>
        <source>Training steps of each run</source>
        <translation>Trainingsschritte jedes Laufs</translation>
    </message>
    <message>
        <source>alpha, the learning rate</source>
        <translation>alpha, die Lernrate</translation>
    </message>
    <message>
        <source>gamma, the discount</source>
        <translation>gamma, der Abzinsungsfaktor</translation>
    </message>
    <message>
        <source>epsilon, the chance of a random action</source>
        <translation>epsilon, die Wahrscheinlichkeit einer zufälligen Aktion</translation>
    </message>
    <message>
        <source>temperature, of softmax</source>
        <translation>temperature, die Temperatur von Softmax</translation>
    </message>
    <message>
        <source>planning, updates per real step</source>
        <translation>planning, Aktualisierungen je echtem Schritt</translation>
    </message>
    <message>
        <source>n, the steps before bootstrapping</source>
        <translation>n, die Schritte vor dem Bootstrapping</translation>
    </message>
    <message>
        <source>lambda, the trace decay</source>
        <translation>lambda, der Abfall der Spur</translation>
    </message>
    <message>
        <source>kappa, Dyna-Q+&apos;s bonus</source>
        <translation>kappa, der Bonus von Dyna-Q+</translation>
    </message>
    <message>
        <source>c, the bonus of UCB</source>
        <translation>c, der Bonus von UCB</translation>
    </message>
    <message>
        <source>alpha_w, the state values&apos; rate</source>
        <translation>alpha_w, die Rate der Zustandswerte</translation>
    </message>
    <message>
        <source>episodes, of each run</source>
        <translation>episodes, jedes Laufs</translation>
    </message>
    <message>
        <source>goal, the reward for the mouse</source>
        <translation>goal, die Belohnung für die Maus</translation>
    </message>
    <message>
        <source>bump, the reward for a wall</source>
        <translation>bump, die Belohnung für eine Wand</translation>
    </message>
    <message>
        <source>step, the reward for any other step</source>
        <translation>step, die Belohnung für jeden anderen Schritt</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Select New in menu File</source>
        <translation>Wählen Sie im Menü Datei den Punkt Neu</translation>
    </message>
    <message>
        <source>Reset positions puts the mouse and the cat back where they stood when Start was pressed: start a chase first (Simulate/Start)</source>
        <translation>Positionen zurücksetzen stellt Maus und Katze dorthin zurück, wo sie beim Drücken von Start standen: starten Sie zuerst eine Jagd (Simulation/Start)</translation>
    </message>
    <message>
        <source>The mouse and the cat are back where they stood when Start was pressed</source>
        <translation>Maus und Katze stehen wieder dort, wo sie beim Drücken von Start standen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>use menu</source>
        <translation>Menü verwenden</translation>
    </message>
    <message>
        <source>Mouse is Dead</source>
        <translation>Die Maus ist tot</translation>
    </message>
    <message>
        <source>Place the mouse (Build/Robot1) and the cat (Build/Robot2) on the maze</source>
        <translation>Setzen Sie die Maus (Bauen/Roboter1) und die Katze (Bauen/Roboter2) ins Labyrinth</translation>
    </message>
    <message>
        <source>Place the mouse on the maze with Build/Robot1</source>
        <translation>Setzen Sie die Maus mit Bauen/Roboter1 ins Labyrinth</translation>
    </message>
    <message>
        <source>Place the cat on the maze with Build/Robot2</source>
        <translation>Setzen Sie die Katze mit Bauen/Roboter2 ins Labyrinth</translation>
    </message>
    <message>
        <source>Movement speed must be between 1 and 10000</source>
        <translation>Die Geschwindigkeit muss zwischen 1 und 10000 liegen</translation>
    </message>
    <message>
        <source>The robots&apos; places at Start are off this board</source>
        <translation>Die Startplätze der Roboter liegen außerhalb dieses Spielfelds</translation>
    </message>
    <message>
        <source>Creating an Mazora</source>
        <translation>Ein neues Labyrinth wird angelegt</translation>
    </message>
    <message>
        <source>Enter value &lt;= 70 </source>
        <translation>Wert &lt;= 70 eingeben </translation>
    </message>
    <message>
        <source>Enter value &lt;= 70</source>
        <translation>Wert &lt;= 70 eingeben</translation>
    </message>
    <message>
        <source>Enter value &gt; 7</source>
        <translation>Wert &gt; 7 eingeben</translation>
    </message>
    <message>
        <source>X grid size</source>
        <translation>Rastergröße X</translation>
    </message>
    <message>
        <source>Y grid size</source>
        <translation>Rastergröße Y</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Zellgröße</translation>
    </message>
    <message>
        <source>Are you sure what to erase mazora?</source>
        <translation>Wirklich das ganze Labyrinth löschen?</translation>
    </message>
    <message>
        <source>Mazora is clear</source>
        <translation>Das Labyrinth ist leer</translation>
    </message>
    <message>
        <source>Fill the board with a random maze?</source>
        <translation>Das Spielfeld mit einem Zufallslabyrinth füllen?</translation>
    </message>
    <message>
        <source>There is no board to fill: create or open a maze first.</source>
        <translation>Es gibt kein Spielfeld zum Füllen: legen Sie zuerst ein Labyrinth an oder öffnen Sie eines.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create wall.</source>
        <translation>Klicken Sie jetzt mit der linken Maustaste auf die Stelle, an die eine Wand soll.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create Robot 1.</source>
        <translation>Klicken Sie jetzt mit der linken Maustaste auf die Stelle, an die Roboter 1 soll.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create Robot 2.</source>
        <translation>Klicken Sie jetzt mit der linken Maustaste auf die Stelle, an die Roboter 2 soll.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create cliff.</source>
        <translation>Klicken Sie jetzt mit der linken Maustaste auf die Stelle, an die eine Klippe soll.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create hole.</source>
        <translation>Klicken Sie jetzt mit der linken Maustaste auf die Stelle, an die ein Loch soll.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create reward cell.</source>
        <translation>Klicken Sie jetzt mit der linken Maustaste auf die Stelle, an die ein Belohnungsfeld soll.</translation>
    </message>
    <message>
        <source>Reward cell</source>
        <translation>Belohnungsfeld</translation>
    </message>
    <message>
        <source>Reward for entering the cell:</source>
        <translation>Belohnung beim Betreten des Feldes:</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation>Klippe</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Loch</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>|Cat - Blue|  |Mouse - Green|</source>
        <translation>|Katze - Blau|  |Maus - Grün|</translation>
    </message>
    <message>
        <source>
|Cliff - Brown, white hatching|  |Hole - Grey, black pit|  |Reward cell - Gold, black plus|
|Wind - teal arrows pointing up in a column&apos;s top cell, one per cell of push|</source>
        <translation>
|Klippe - Braun, weiß schraffiert|  |Loch - Grau, schwarze Grube|  |Belohnungsfeld - Gold, schwarzes Plus|
|Wind - blaugrüne Pfeile nach oben im obersten Feld einer Spalte, einer je Feld Schub|</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>Slip probability (0 to 1; the frozen lake&apos;s is 0.6667):</source>
        <translation>Rutschwahrscheinlichkeit (0 bis 1; beim zugefrorenen See 0.6667):</translation>
    </message>
    <message>
        <source>Reward for stepping into a cliff:</source>
        <translation>Belohnung für einen Schritt in die Klippe:</translation>
    </message>
    <message>
        <source>Reward for falling into a hole:</source>
        <translation>Belohnung für einen Sturz ins Loch:</translation>
    </message>
    <message>
        <source>Save both Q tables in the lesson file too?</source>
        <translation>Beide Q-Tabellen auch in der Lektionsdatei speichern?</translation>
    </message>
    <message>
        <source>There is no maze to save: create one with File/New or open one first.</source>
        <translation>Es gibt kein Labyrinth zum Speichern: legen Sie zuerst mit Datei/Neu eines an oder öffnen Sie eines.</translation>
    </message>
    <message>
        <source>Import maze</source>
        <translation>Labyrinth importieren</translation>
    </message>
    <message>
        <source>Export maze as</source>
        <translation>Labyrinth exportieren als</translation>
    </message>
    <message>
        <source>There is no maze to export: create one with File/New or open one first.</source>
        <translation>Es gibt kein Labyrinth zum Exportieren: legen Sie zuerst mit Datei/Neu eines an oder öffnen Sie eines.</translation>
    </message>
    <message>
        <source>There is no board to export: create a maze with File/New or open one first.</source>
        <translation>Es gibt kein Spielfeld zum Exportieren: legen Sie zuerst mit Datei/Neu ein Labyrinth an oder öffnen Sie eines.</translation>
    </message>
    <message>
        <source>Export image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Cell size in pixels (1 to 255):</source>
        <translation>Zellgröße in Pixeln (1 bis 255):</translation>
    </message>
    <message>
        <source>PNG picture (*.png *.PNG);;SVG picture (*.svg *.SVG)</source>
        <translation>PNG-Bild (*.png *.PNG);;SVG-Bild (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Live training stopped</source>
        <translation>Live-Training angehalten</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Q-learning</source>
        <translation>Q-Learning</translation>
    </message>
    <message>
        <source>SARSA</source>
        <translation>SARSA</translation>
    </message>
    <message>
        <source>Expected SARSA</source>
        <translation>Expected SARSA</translation>
    </message>
    <message>
        <source>Double Q-learning</source>
        <translation>Doppeltes Q-Learning</translation>
    </message>
    <message>
        <source>Dyna-Q</source>
        <translation>Dyna-Q</translation>
    </message>
    <message>
        <source>Prioritized sweeping</source>
        <translation>Prioritized Sweeping</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>n-step SARSA</source>
        <translation>n-Schritt-SARSA</translation>
    </message>
    <message>
        <source>n-step Expected SARSA</source>
        <translation>n-Schritt-Expected-SARSA</translation>
    </message>
    <message>
        <source>Tree backup</source>
        <translation>Tree-Backup</translation>
    </message>
    <message>
        <source>SARSA(λ)</source>
        <translation>SARSA(λ)</translation>
    </message>
    <message>
        <source>Q(λ)</source>
        <translation>Q(λ)</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Monte-Carlo</translation>
    </message>
    <message>
        <source>Dyna-Q+</source>
        <translation>Dyna-Q+</translation>
    </message>
    <message>
        <source>Policy iteration</source>
        <translation>Strategie-Iteration</translation>
    </message>
    <message>
        <source>REINFORCE</source>
        <translation>REINFORCE</translation>
    </message>
    <message>
        <source>Actor-critic</source>
        <translation>Actor-Critic</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>Wall at X= %1; Y= %2</source>
        <translation>Wand bei X= %1; Y= %2</translation>
    </message>
    <message>
        <source>Distance=%1</source>
        <translation>Abstand=%1</translation>
    </message>
    <message>
        <source>A maze holds at most %1 cells; %2 x %3 has %4. Enter a smaller height.</source>
        <translation>Ein Labyrinth hat höchstens %1 Felder; %2 x %3 hat %4. Geben Sie eine kleinere Höhe ein.</translation>
    </message>
    <message>
        <source>The cell size is a whole number from %1 to %2. Enter it again.</source>
        <translation>Die Zellgröße ist eine ganze Zahl von %1 bis %2. Geben Sie sie erneut ein.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Saved %1 without the lesson world, which a .mzr file cannot hold</source>
        <translation>%1 ohne die Lektionswelt gespeichert, die eine .mzr-Datei nicht fassen kann</translation>
    </message>
    <message>
        <source>The cat has learned each cell&apos;s best choice; on a slippery floor its way may not arrive (shortest %1)</source>
        <translation>Die Katze hat die beste Wahl jedes Feldes gelernt; auf rutschigem Boden kommt ihr Weg vielleicht nicht an (kürzester %1)</translation>
    </message>
    <message>
        <source>On a slippery floor no way is sure (shortest %1): %2 to learn each cell&apos;s best choice</source>
        <translation>Auf rutschigem Boden ist kein Weg sicher (kürzester %1): Um die beste Wahl jedes Feldes zu lernen, %2</translation>
    </message>
    <message>
        <source>The cat does not reach the mouse yet (shortest %1): train again or %2</source>
        <translation>Die Katze erreicht die Maus noch nicht (kürzester %1): Trainieren Sie erneut oder %2</translation>
    </message>
    <message>
        <source>tick Until learned</source>
        <translation>kreuzen Sie „Bis gelernt“ an</translation>
    </message>
    <message>
        <source>raise the cap</source>
        <translation>erhöhen Sie die Höchstzahl an Episoden</translation>
    </message>
    <message>
        <source>The cat reaches the mouse in %1 step (shortest %2)</source>
        <translation>Die Katze erreicht die Maus in %1 Schritt (kürzester %2)</translation>
    </message>
    <message>
        <source>The cat reaches the mouse in %1 steps (shortest %2)</source>
        <translation>Die Katze erreicht die Maus in %1 Schritten (kürzester %2)</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled on a longer, safer way; for the shortest, lower epsilon or train Q-learning</source>
        <translation>, so nach %1 der letzten %2 Episoden: %3 bleibt bei einem längeren, sichereren Weg; kürzer mit kleinerem Epsilon oder Q-Learning</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled without learning every cell&apos;s best choice; for those, lower epsilon or the learning rate</source>
        <translation>, so nach %1 der letzten %2 Episoden: %3 bleibt ohne die beste Wahl jedes Feldes; dafür Epsilon oder Lernrate senken</translation>
    </message>
    <message>
        <source>: %1 learns the way it walks while it explores, and may settle on a longer, safer way</source>
        <translation>: %1 lernt den Weg, den es beim Erkunden geht, und bleibt vielleicht bei einem längeren, sichereren Weg</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweep and %2 improvement</source>
        <translation>; die Strategie-Iteration brauchte %1 Durchlauf und %2 Verbesserung</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweep and %2 improvements</source>
        <translation>; die Strategie-Iteration brauchte %1 Durchlauf und %2 Verbesserungen</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweeps and %2 improvement</source>
        <translation>; die Strategie-Iteration brauchte %1 Durchläufe und %2 Verbesserung</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweeps and %2 improvements</source>
        <translation>; die Strategie-Iteration brauchte %1 Durchläufe und %2 Verbesserungen</translation>
    </message>
    <message>
        <source>Training cancelled after %1 of %2 episodes</source>
        <translation>Training nach %1 von %2 Episoden abgebrochen</translation>
    </message>
    <message>
        <source>%1 of %2 episodes ended at the step limit of %3 steps before the cat reached the mouse.</source>
        <translation>%1 von %2 Episoden endeten am Schrittlimit von %3 Schritten, bevor die Katze die Maus erreichte.</translation>
    </message>
    <message>
        <source>Live training finished after %1 episodes</source>
        <translation>Live-Training nach %1 Episoden beendet</translation>
    </message>
    <message>
        <source>Episode %1 of %2, step %3</source>
        <translation>Episode %1 von %2, Schritt %3</translation>
    </message>
    <message>
        <source>, last step %1</source>
        <translation>, letzter Schritt %1</translation>
    </message>
    <message>
        <source>greedy</source>
        <translation>gierig</translation>
    </message>
    <message>
        <source>explored</source>
        <translation>erkundend</translation>
    </message>
    <message>
        <source>Playing %1: episode %2, step %3 (%4 of %5)</source>
        <translation>Wiedergabe von %1: Episode %2, Schritt %3 (%4 von %5)</translation>
    </message>
    <message>
        <source>Played %1: %2 step, %3 episode finished</source>
        <translation>%1 abgespielt: %2 Schritt, %3 Episode beendet</translation>
    </message>
    <message>
        <source>Played %1: %2 step, %3 episodes finished</source>
        <translation>%1 abgespielt: %2 Schritt, %3 Episoden beendet</translation>
    </message>
    <message>
        <source>Played %1: %2 steps, %3 episode finished</source>
        <translation>%1 abgespielt: %2 Schritte, %3 Episode beendet</translation>
    </message>
    <message>
        <source>Played %1: %2 steps, %3 episodes finished</source>
        <translation>%1 abgespielt: %2 Schritte, %3 Episoden beendet</translation>
    </message>
    <message>
        <source>; the recording was cut at its bound, %1 step after it is not in it</source>
        <translation>; die Aufzeichnung wurde an ihrer Grenze abgeschnitten, %1 Schritt danach fehlt in ihr</translation>
    </message>
    <message>
        <source>; the recording was cut at its bound, %1 steps after it are not in it</source>
        <translation>; die Aufzeichnung wurde an ihrer Grenze abgeschnitten, %1 Schritte danach fehlen in ihr</translation>
    </message>
    <message>
        <source>Q-Learn needs a maze of 1 to 3500 cells.</source>
        <translation>„Q-Lernen“ braucht ein Labyrinth mit 1 bis 3500 Feldern.</translation>
    </message>
    <message>
        <source>Q-Learn needs a mouse and a cat on the maze.</source>
        <translation>„Q-Lernen“ braucht eine Maus und eine Katze im Labyrinth.</translation>
    </message>
    <message>
        <source>Train live needs a maze of 1 to 3500 cells.</source>
        <translation>„Live trainieren“ braucht ein Labyrinth mit 1 bis 3500 Feldern.</translation>
    </message>
    <message>
        <source>Train live needs a mouse and a cat on the maze.</source>
        <translation>„Live trainieren“ braucht eine Maus und eine Katze im Labyrinth.</translation>
    </message>
    <message>
        <source>Play recording needs a maze of 1 to 3500 cells.</source>
        <translation>„Aufzeichnung abspielen“ braucht ein Labyrinth mit 1 bis 3500 Feldern.</translation>
    </message>
    <message>
        <source>Play recording needs a mouse and a cat on the maze.</source>
        <translation>„Aufzeichnung abspielen“ braucht eine Maus und eine Katze im Labyrinth.</translation>
    </message>
    <message>
        <source>Compare needs a maze of 1 to 3500 cells.</source>
        <translation>„Vergleichen“ braucht ein Labyrinth mit 1 bis 3500 Feldern.</translation>
    </message>
    <message>
        <source>Compare needs a mouse and a cat on the maze.</source>
        <translation>„Vergleichen“ braucht eine Maus und eine Katze im Labyrinth.</translation>
    </message>
    <message>
        <source>The cat cannot reach the mouse through the walls: nothing was learned.</source>
        <translation>Die Katze kann die Maus durch die Wände nicht erreichen: nichts wurde gelernt.</translation>
    </message>
    <message>
        <source>The cat cannot reach the mouse in this world, whatever it does (the wind, cliffs or holes are in the way): nothing was learned.</source>
        <translation>Die Katze kann die Maus in dieser Welt nicht erreichen, was sie auch tut (Wind, Klippen oder Löcher sind im Weg): nichts wurde gelernt.</translation>
    </message>
    <message>
        <source>This comparison would keep %1 episodes in memory (every run&apos;s, and the means), more than the %2 it can hold: choose fewer runs or fewer episodes per run (or a lower cap until learned).</source>
        <translation>Dieser Vergleich würde %1 Episoden im Speicher halten (die jedes Laufs und die Mittel), mehr als die %2, die er fassen kann: wählen Sie weniger Läufe oder weniger Episoden je Lauf (oder bis gelernt eine kleinere Höchstzahl).</translation>
    </message>
    <message>
        <source>Best weight</source>
        <translation>Bestes Gewicht</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>The cell size is a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Die Zellgröße ist eine ganze Zahl von 1 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>The wind is %1 numbers, one per column, each 0, 1 or 2: &apos;%2&apos; is not.</source>
        <translation>Der Wind besteht aus %1 Zahlen, eine je Spalte, jede 0, 1 oder 2: „%2“ ist das nicht.</translation>
    </message>
    <message>
        <source>No step yet.</source>
        <translation>Noch kein Schritt.</translation>
    </message>
    <message>
        <source>Episode %1, step %2</source>
        <translation>Episode %1, Schritt %2</translation>
    </message>
    <message>
        <source> (the episode&apos;s last)</source>
        <translation> (der letzte der Episode)</translation>
    </message>
    <message>
        <source>a = %1, %2</source>
        <translation>a = %1, %2</translation>
    </message>
    <message>
        <source>, the mouse</source>
        <translation>, die Maus</translation>
    </message>
    <message>
        <source>a&apos; = %1, chosen for the next step</source>
        <translation>a&apos; = %1, für den nächsten Schritt gewählt</translation>
    </message>
    <message>
        <source>No update: %1 learns nothing from its steps.</source>
        <translation>Keine Aktualisierung: %1 lernt nichts aus seinen Schritten.</translation>
    </message>
    <message>
        <source>updated: %1(%2, %3)</source>
        <translation>aktualisiert: %1(%2, %3)</translation>
    </message>
    <message>
        <source>old %1(s, a) = %2</source>
        <translation>alt %1(s, a) = %2</translation>
    </message>
    <message>
        <source>target = %1</source>
        <translation>Ziel = %1</translation>
    </message>
    <message>
        <source>new %1(s, a) = old + α·(target − old), α = %2</source>
        <translation>neu %1(s, a) = alt + α·(Ziel − alt), α = %2</translation>
    </message>
    <message>
        <source>(the table holds the mean of the two tables)</source>
        <translation>(die Tabelle hält das Mittel der beiden Tabellen)</translation>
    </message>
    <message>
        <source>planning: put off while the cat tries new moves</source>
        <translation>Planung: aufgeschoben, solange die Katze neue Züge versucht</translation>
    </message>
    <message>
        <source>(reaching the mouse works the values out at once)</source>
        <translation>(das Erreichen der Maus rechnet die Werte sofort aus)</translation>
    </message>
    <message>
        <source>planning updates: %1</source>
        <translation>Planungsaktualisierungen: %1</translation>
    </message>
    <message>
        <source>and %1 more pairs moved in this step</source>
        <translation>und %1 weitere Paare änderten sich in diesem Schritt</translation>
    </message>
    <message>
        <source>No table was watched: the recording holds no values.</source>
        <translation>Keine Tabelle beobachtet: die Aufzeichnung enthält keine Werte.</translation>
    </message>
    <message>
        <source>old Q(s, a) = %1 (recorded)</source>
        <translation>alt Q(s, a) = %1 (aufgezeichnet)</translation>
    </message>
    <message>
        <source>new Q(s, a) = %1 (recorded)</source>
        <translation>neu Q(s, a) = %1 (aufgezeichnet)</translation>
    </message>
    <message>
        <source>Q(s, a) unchanged = %1</source>
        <translation>Q(s, a) unverändert = %1</translation>
    </message>
    <message>
        <source>The learner changed no value after this step.</source>
        <translation>Das Lernverfahren änderte nach diesem Schritt keinen Wert.</translation>
    </message>
    <message>
        <source>other values changed: %1</source>
        <translation>weitere geänderte Werte: %1</translation>
    </message>
    <message>
        <source>  ... (%1 more)</source>
        <translation>  ... (%1 weitere)</translation>
    </message>
    <message>
        <source>  Q(%1, %2): %3 → %4</source>
        <translation>  Q(%1, %2): %3 → %4</translation>
    </message>
    <message>
        <source>TD(0) prediction</source>
        <translation>TD(0)-Vorhersage</translation>
    </message>
    <message>
        <source>Monte Carlo prediction</source>
        <translation>Monte-Carlo-Vorhersage</translation>
    </message>
    <message>
        <source>The cat&apos;s table holds the values of the random policy, each in every column of its row; its greedy walk is not what was learned</source>
        <translation>Die Tabelle der Katze hält die Werte der Zufallsstrategie, jeden in jeder Spalte seiner Zeile; ihr gieriger Weg ist nicht das Gelernte</translation>
    </message>
    <message>
        <source>Wind of each column, left to right (0, 1 or 2; %1 numbers):</source>
        <translation>Wind jeder Spalte, von links nach rechts (0, 1 oder 2; %1 Zahlen):</translation>
    </message>
    <message>
        <source>A game holds at most 1000 free cells (a million joint states); this board has more.</source>
        <translation>Ein Spiel fasst höchstens 1000 freie Felder (eine Million gemeinsame Zustände); dieses Brett hat mehr.</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled on a longer, safer way; for the shortest, train Q-learning</source>
        <translation>, so nach %1 der letzten %2 Episoden: %3 bleibt bei einem längeren, sichereren Weg; kürzer mit Q-Learning</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled without learning every cell&apos;s best choice; for those, lower the learning rate</source>
        <translation>, so nach %1 der letzten %2 Episoden: %3 bleibt dabei, ohne die beste Wahl jeder Zelle zu lernen; dafür eine kleinere Lernrate</translation>
    </message>
    <message>
        <source>No update yet: %1 updates the episode&apos;s pairs at its end.</source>
        <translation>Noch keine Aktualisierung: %1 aktualisiert die Paare der Episode an ihrem Ende.</translation>
    </message>
    <message>
        <source>No update yet: %1 updates a pair once %2 steps after it are known.</source>
        <translation>Noch keine Aktualisierung: %1 aktualisiert ein Paar, sobald %2 Schritte danach bekannt sind.</translation>
    </message>
    <message>
        <source>The episode&apos;s returns, from its end back (every visit),
averaged: Q = old + (G − old)/N</source>
        <translation>Die Erträge der Episode, von ihrem Ende zurück (jeder Besuch),
gemittelt: Q = alt + (G − alt)/N</translation>
    </message>
    <message>
        <source>The episode&apos;s returns, from its end back (first visit),
averaged: Q = old + (G − old)/N</source>
        <translation>Die Erträge der Episode, von ihrem Ende zurück (erster Besuch),
gemittelt: Q = alt + (G − alt)/N</translation>
    </message>
    <message>
        <source>  Q(%1, %2): G = %3, N = %4, %5 → %6</source>
        <translation>  Q(%1, %2): G = %3, N = %4, %5 → %6</translation>
    </message>
    <message>
        <source>  and %1 more pair</source>
        <translation>  und %1 weiteres Paar</translation>
    </message>
    <message>
        <source>  and %1 more pairs</source>
        <translation>  und %1 weitere Paare</translation>
    </message>
    <message>
        <source>the %1 reward: </source>
        <translation>die %1 Belohnung: </translation>
    </message>
    <message>
        <source>the %1 rewards: </source>
        <translation>die %1 Belohnungen: </translation>
    </message>
    <message>
        <source>bootstrapped value %1 steps on = %2</source>
        <translation>Bootstrapping-Wert %1 Schritte weiter = %2</translation>
    </message>
    <message>
        <source>no bootstrapped value: the episode ended within them</source>
        <translation>kein Bootstrapping-Wert: die Episode endete innerhalb dieser Schritte</translation>
    </message>
    <message>
        <source>evaluation %1, sweep %2: the values moved by at most %3
(the arrows change only at an improvement)</source>
        <translation>Bewertung %1, Durchlauf %2: die Werte änderten sich um höchstens %3
(die Pfeile ändern sich nur bei einer Verbesserung)</translation>
    </message>
    <message>
        <source>improvement %1: no state changed its action: the policy is stable</source>
        <translation>Verbesserung %1: kein Zustand änderte seine Aktion: die Strategie ist stabil</translation>
    </message>
    <message>
        <source>improvement %1: %2 state changed its action</source>
        <translation>Verbesserung %1: %2 Zustand änderte seine Aktion</translation>
    </message>
    <message>
        <source>improvement %1: %2 states changed their action</source>
        <translation>Verbesserung %1: %2 Zustände änderten ihre Aktion</translation>
    </message>
    <message>
        <source>The learning rate must be above 0 and at most 1, not %1.</source>
        <translation>Die Lernrate muss über 0 und höchstens 1 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The discount must be from 0 to 1, not %1.</source>
        <translation>Die Diskontierung muss von 0 bis 1 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The exploration epsilon must be from 0 to 1, not %1.</source>
        <translation>Das Erkundungs-Epsilon muss von 0 bis 1 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The softmax temperature must be from 0.000001 to 1000000, not %1.</source>
        <translation>Die Softmax-Temperatur muss von 0.000001 bis 1000000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The reward at the mouse must be from -1000000 to 1000000, not %1.</source>
        <translation>Die Belohnung bei der Maus muss von -1000000 bis 1000000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The reward per bump must be from -1000000 to 1000000, not %1.</source>
        <translation>Die Belohnung je Anstoßen muss von -1000000 bis 1000000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The reward per step must be from -1000000 to 1000000, not %1.</source>
        <translation>Die Belohnung je Schritt muss von -1000000 bis 1000000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The episodes per run must be from 1 to 10000000, not %1.</source>
        <translation>Die Episoden je Lauf müssen von 1 bis 10000000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The planning steps must be from 0 to 10000, not %1.</source>
        <translation>Die Planungsschritte müssen von 0 bis 10000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The step limit per episode must be from 1 to 10000000000 (0: 10000 per cell), not %1.</source>
        <translation>Das Schrittlimit je Episode muss von 1 bis 10000000000 sein (0: 10000 je Feld), nicht %1.</translation>
    </message>
    <message>
        <source>The cap on episodes until learned must be from 1 to 10000000, not %1.</source>
        <translation>Die Höchstzahl an Episoden bis gelernt muss von 1 bis 10000000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The exploration untried walks by a learned model of the maze, which only Dyna-Q, Dyna-Q+ and prioritized sweeping keep, not %1.</source>
        <translation>Die Erkundung „untried“ geht nach einem gelernten Modell des Labyrinths, das nur Dyna-Q, Dyna-Q+ und Prioritized Sweeping führen, nicht %1.</translation>
    </message>
    <message>
        <source>The steps before bootstrapping must be from 1 to 1000, not %1.</source>
        <translation>Die Schritte vor dem Bootstrapping müssen von 1 bis 1000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The trace decay lambda must be from 0 to 1, not %1.</source>
        <translation>Das Spurabklingen Lambda muss von 0 bis 1 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The exploration bonus kappa must be from 0 to 1000000, not %1.</source>
        <translation>Der Erkundungsbonus Kappa muss von 0 bis 1000000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The confidence bonus c must be from 0 to 1000000, not %1.</source>
        <translation>Der Konfidenzbonus c muss von 0 bis 1000000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The initial weight must be from -1000000 to 1000000, not %1.</source>
        <translation>Das Anfangsgewicht muss von -1000000 bis 1000000 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The exploration ucb chooses the actions a learner tries, and %1 plans on the known maze instead.</source>
        <translation>Die Erkundung „ucb“ wählt die Aktionen, die ein Lerner ausprobiert, und %1 plant stattdessen auf dem bekannten Labyrinth.</translation>
    </message>
    <message>
        <source>The exploration ucb chooses the actions a learner tries, and %1 tries them by its own softmax policy instead.</source>
        <translation>Die Erkundung „ucb“ wählt die Aktionen, die ein Lerner ausprobiert, und %1 probiert sie stattdessen nach seiner eigenen Softmax-Strategie aus.</translation>
    </message>
    <message>
        <source>The state values&apos; rate alpha_w must be above 0 and at most 1, not %1.</source>
        <translation>Die Rate der Zustandswerte alpha_w muss über 0 und höchstens 1 sein, nicht %1.</translation>
    </message>
    <message>
        <source>Exploring starts are Monte Carlo&apos;s way to try every pair, not %1&apos;s.</source>
        <translation>Erkundende Starts sind die Art von Monte Carlo, jedes Paar auszuprobieren, nicht die von %1.</translation>
    </message>
    <message>
        <source>Until learned judges the control a learner learns, and %1 evaluates a fixed policy instead.</source>
        <translation>„Bis gelernt“ beurteilt die Steuerung, die ein Lerner lernt, und %1 bewertet stattdessen eine feste Strategie.</translation>
    </message>
    <message>
        <source>unknown learner &apos;%1&apos;: use q, sarsa, expected-sarsa, double-q, dyna-q, dyna-q-plus, sweep, plan, nstep-sarsa, nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, monte-carlo, policy-iteration, reinforce or actor-critic</source>
        <translation>unbekanntes Lernverfahren „%1“: verwenden Sie q, sarsa, expected-sarsa, double-q, dyna-q, dyna-q-plus, sweep, plan, nstep-sarsa, nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, monte-carlo, policy-iteration, reinforce oder actor-critic</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <translation>„%1“ ist nicht SCHLÜSSEL=WERT</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; is given twice</source>
        <translation>der Schlüssel „%1“ ist doppelt angegeben</translation>
    </message>
    <message>
        <source>the value of &apos;%1&apos; must be a number, not &apos;%2&apos;</source>
        <translation>der Wert von „%1“ muss eine Zahl sein, nicht „%2“</translation>
    </message>
    <message>
        <source>the value of &apos;%1&apos; must be a whole number, not &apos;%2&apos;</source>
        <translation>der Wert von „%1“ muss eine ganze Zahl sein, nicht „%2“</translation>
    </message>
    <message>
        <source>baseline must be on or off, not &apos;%1&apos;</source>
        <translation>baseline muss on oder off sein, nicht „%1“</translation>
    </message>
    <message>
        <source>trace must be accumulating, replacing or dutch, not &apos;%1&apos;</source>
        <translation>trace muss accumulating, replacing oder dutch sein, nicht „%1“</translation>
    </message>
    <message>
        <source>visit must be first or every, not &apos;%1&apos;</source>
        <translation>visit muss first oder every sein, nicht „%1“</translation>
    </message>
    <message>
        <source>policy must be random or table, not &apos;%1&apos;</source>
        <translation>policy muss random oder table sein, nicht „%1“</translation>
    </message>
    <message>
        <source>start must be cat or exploring, not &apos;%1&apos;</source>
        <translation>start muss cat oder exploring sein, nicht „%1“</translation>
    </message>
    <message>
        <source>explore must be mixed, epsilon, softmax, untried or ucb, not &apos;%1&apos;</source>
        <translation>explore muss mixed, epsilon, softmax, untried oder ucb sein, nicht „%1“</translation>
    </message>
    <message>
        <source>init must be table, zero or a number, not &apos;%1&apos;</source>
        <translation>init muss table, zero oder eine Zahl sein, nicht „%1“</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;: use alpha, gamma, epsilon, temperature, explore, planning, goal, bump, step, episodes, limit, cap, init, n, lambda, trace, visit, start, kappa, c, alpha_w, baseline or policy</source>
        <translation>unbekannter Schlüssel „%1“: verwenden Sie alpha, gamma, epsilon, temperature, explore, planning, goal, bump, step, episodes, limit, cap, init, n, lambda, trace, visit, start, kappa, c, alpha_w, baseline oder policy</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>Zeile %1, Spalte %2: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing; it must be %2</source>
        <translation>„%1“ fehlt; es muss %2 sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must be %2</source>
        <translation>„%1“ muss %2 sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must be a number</source>
        <translation>„%1“ muss eine Zahl sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice in one object</source>
        <translation>„%1“ steht zweimal in einem Objekt</translation>
    </message>
    <message>
        <source>a lesson file is one JSON object</source>
        <translation>eine Lektionsdatei ist ein JSON-Objekt</translation>
    </message>
    <message>
        <source>&apos;format&apos; must be &quot;mazora-lesson&quot;</source>
        <translation>„format“ muss &quot;mazora-lesson&quot; sein</translation>
    </message>
    <message>
        <source>version %1 is not known; this program reads version %2</source>
        <translation>Version %1 ist unbekannt; dieses Programm liest Version %2</translation>
    </message>
    <message>
        <source>the board&apos;s first row must be a text of one character per cell</source>
        <translation>die erste Reihe des Spielfelds muss ein Text mit einem Zeichen je Feld sein</translation>
    </message>
    <message>
        <source>row %1 of the board must be a text of %2 characters, as the first row</source>
        <translation>Reihe %1 des Spielfelds muss ein Text aus %2 Zeichen sein, wie die erste Reihe</translation>
    </message>
    <message>
        <source>row %1, cell %2 of the board: %3 is no cell; a cell is &apos;#&apos; wall, &apos;.&apos; empty, &apos;M&apos; mouse, &apos;C&apos; cat, &apos;X&apos; cliff, &apos;O&apos; hole or &apos;+&apos; reward cell</source>
        <translation>Reihe %1, Feld %2 des Spielfelds: %3 ist kein Feld; ein Feld ist &apos;#&apos; Wand, &apos;.&apos; leer, &apos;M&apos; Maus, &apos;C&apos; Katze, &apos;X&apos; Klippe, &apos;O&apos; Loch oder &apos;+&apos; Belohnungsfeld</translation>
    </message>
    <message>
        <source>&apos;cellSize&apos; must be a whole number from 0 to %1</source>
        <translation>„cellSize“ muss eine ganze Zahl von 0 bis %1 sein</translation>
    </message>
    <message>
        <source>&apos;wind&apos; has %1 columns; the board has %2</source>
        <translation>„wind“ hat %1 Spalten; das Spielfeld hat %2</translation>
    </message>
    <message>
        <source>the wind of column %1 must be 0, 1 or 2</source>
        <translation>der Wind der Spalte %1 muss 0, 1 oder 2 sein</translation>
    </message>
    <message>
        <source>&apos;slip&apos; must be a chance from 0 to 1</source>
        <translation>„slip“ muss eine Wahrscheinlichkeit von 0 bis 1 sein</translation>
    </message>
    <message>
        <source>&apos;moves&apos; must be 4 (Down, Left, Up, Right), 5 (those and Stop), 8 (those and the four diagonals) or 9 (king&apos;s moves and Stop)</source>
        <translation>„moves“ muss 4 (Runter, Links, Hoch, Rechts), 5 (diese und Halt), 8 (diese und die vier Diagonalen) oder 9 (Königszüge und Halt) sein</translation>
    </message>
    <message>
        <source>&apos;starts&apos; must be &quot;drawn&quot; or &quot;random&quot;</source>
        <translation>„starts“ muss &quot;drawn&quot; oder &quot;random&quot; sein</translation>
    </message>
    <message>
        <source>&apos;learner&apos;: </source>
        <translation>„learner“: </translation>
    </message>
    <message>
        <source>a list of one row per cell</source>
        <translation>eine Liste mit einer Reihe je Feld</translation>
    </message>
    <message>
        <source>a list of board changes</source>
        <translation>eine Liste von Spielfeldänderungen</translation>
    </message>
    <message>
        <source>an object with &quot;cells&quot;, &quot;cat&quot; and &quot;mouse&quot;</source>
        <translation>ein Objekt mit &quot;cells&quot;, &quot;cat&quot; und &quot;mouse&quot;</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a base64 text of the table&apos;s weights</source>
        <translation>ein Base64-Text der Gewichte der Tabelle</translation>
    </message>
    <message>
        <source>&quot;mazora-lesson&quot;</source>
        <translation>&quot;mazora-lesson&quot;</translation>
    </message>
    <message>
        <source>a list of text rows</source>
        <translation>eine Liste von Textreihen</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>a list of reward cells</source>
        <translation>eine Liste von Belohnungsfeldern</translation>
    </message>
    <message>
        <source>a list of one number per column</source>
        <translation>eine Liste mit einer Zahl je Spalte</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>&quot;drawn&quot; or &quot;random&quot;</source>
        <translation>&quot;drawn&quot; oder &quot;random&quot;</translation>
    </message>
    <message>
        <source>a game&apos;s learner text such as &quot;q:alpha=0.05&quot;</source>
        <translation>ein Lernverfahrenstext eines Spiels wie &quot;q:alpha=0.05&quot;</translation>
    </message>
    <message>
        <source>a learner SPEC such as &quot;sarsa&quot;</source>
        <translation>ein Lernverfahrenstext wie &quot;sarsa&quot;</translation>
    </message>
    <message>
        <source>an object with &quot;cat&quot; and &quot;mouse&quot;</source>
        <translation>ein Objekt mit &quot;cat&quot; und &quot;mouse&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has %2 rows; the board has %3 cells</source>
        <translation>„%1“ hat %2 Reihen; das Spielfeld hat %3 Felder</translation>
    </message>
    <message>
        <source>row %1 of &apos;%2&apos; must hold %3 numbers</source>
        <translation>Reihe %1 von „%2“ muss %3 Zahlen enthalten</translation>
    </message>
    <message>
        <source>entry %1 of row %2 of &apos;%3&apos; must be a number</source>
        <translation>Eintrag %1 der Reihe %2 von „%3“ muss eine Zahl sein</translation>
    </message>
    <message>
        <source>&apos;changes&apos; holds at most %1 boards</source>
        <translation>„changes“ enthält höchstens %1 Spielfelder</translation>
    </message>
    <message>
        <source>change %1 must be {&quot;afterSteps&quot;: steps, &quot;board&quot;: [rows]}</source>
        <translation>Änderung %1 muss {&quot;afterSteps&quot;: Schritte, &quot;board&quot;: [Reihen]} sein</translation>
    </message>
    <message>
        <source>change %1 must come after 1 or more steps, later than the change before it</source>
        <translation>Änderung %1 muss nach 1 oder mehr Schritten kommen, später als die Änderung davor</translation>
    </message>
    <message>
        <source>change %1&apos;s board must have %2 rows, as the board</source>
        <translation>das Spielfeld der Änderung %1 muss %2 Reihen haben, wie das Spielfeld</translation>
    </message>
    <message>
        <source>change %1&apos;s row %2, cell %3: %4 is no cell</source>
        <translation>Änderung %1, Reihe %2, Feld %3: %4 ist kein Feld</translation>
    </message>
    <message>
        <source>change %1&apos;s board must hold one mouse &apos;M&apos; and one cat &apos;C&apos;</source>
        <translation>das Spielfeld der Änderung %1 muss eine Maus &apos;M&apos; und eine Katze &apos;C&apos; enthalten</translation>
    </message>
    <message>
        <source>&apos;gameTables&apos; are the tables of a game; the lesson has no &quot;game&quot;: true</source>
        <translation>„gameTables“ sind die Tabellen eines Spiels; die Lektion hat kein &quot;game&quot;: true</translation>
    </message>
    <message>
        <source>&apos;gameTables&apos; are for %1 free cells; the board has %2</source>
        <translation>„gameTables“ sind für %1 freie Felder; das Spielfeld hat %2</translation>
    </message>
    <message>
        <source>The mouse can escape for ever from here.</source>
        <translation>Die Maus kann von hier für immer entkommen.</translation>
    </message>
    <message>
        <source>The cat catches the mouse within %1 move.</source>
        <translation>Die Katze fängt die Maus in höchstens %1 Zug.</translation>
    </message>
    <message>
        <source>The cat catches the mouse within %1 moves.</source>
        <translation>Die Katze fängt die Maus in höchstens %1 Zügen.</translation>
    </message>
    <message>
        <source>I/O error %1: %2</source>
        <translation>E/A-Fehler %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file but %1: it is left as it is.</source>
        <translation>Keine gewöhnliche Datei, sondern %1: sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>this is not a Mazora recording</source>
        <translation>das ist keine Mazora-Aufzeichnung</translation>
    </message>
    <message>
        <source>the recording is of version %1, which this program does not read</source>
        <translation>die Aufzeichnung hat die Version %1, die dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>State value</source>
        <translation>Zustandswert</translation>
    </message>
    <message>
        <source>the recording&apos;s world does not read: </source>
        <translation>die Welt der Aufzeichnung lässt sich nicht lesen: </translation>
    </message>
</context>
<context>
    <name>FieldReading</name>
    <message>
        <source>%1 is not a number: enter the %2 as a number.</source>
        <translation>%1 ist keine Zahl: geben Sie %2 als Zahl ein.</translation>
    </message>
    <message>
        <source>%1 is not a whole number: enter the %2 as a whole number.</source>
        <translation>%1 ist keine ganze Zahl: geben Sie %2 als ganze Zahl ein.</translation>
    </message>
    <message>
        <source>learning rate</source>
        <translation>die Lernrate</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>die Diskontierung</translation>
    </message>
    <message>
        <source>epsilon</source>
        <translation>das Epsilon</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>die Temperatur</translation>
    </message>
    <message>
        <source>reward at the mouse</source>
        <translation>die Belohnung bei der Maus</translation>
    </message>
    <message>
        <source>reward per bump</source>
        <translation>die Belohnung je Anstoßen</translation>
    </message>
    <message>
        <source>reward per step</source>
        <translation>die Belohnung je Schritt</translation>
    </message>
    <message>
        <source>episodes per run</source>
        <translation>die Episoden je Lauf</translation>
    </message>
    <message>
        <source>planning steps</source>
        <translation>die Planungsschritte</translation>
    </message>
    <message>
        <source>step limit</source>
        <translation>das Schrittlimit</translation>
    </message>
    <message>
        <source>steps before bootstrapping</source>
        <translation>die Schritte vor dem Bootstrapping</translation>
    </message>
    <message>
        <source>trace decay</source>
        <translation>das Spurabklingen</translation>
    </message>
    <message>
        <source>exploration bonus</source>
        <translation>den Erkundungsbonus</translation>
    </message>
    <message>
        <source>cap on episodes</source>
        <translation>die Höchstzahl an Episoden</translation>
    </message>
    <message>
        <source>slip probability</source>
        <translation>die Rutschwahrscheinlichkeit</translation>
    </message>
    <message>
        <source>cliff reward</source>
        <translation>die Belohnung an der Klippe</translation>
    </message>
    <message>
        <source>hole reward</source>
        <translation>die Belohnung im Loch</translation>
    </message>
    <message>
        <source>confidence bonus</source>
        <translation>den Konfidenzbonus</translation>
    </message>
    <message>
        <source>initial weight</source>
        <translation>das Anfangsgewicht</translation>
    </message>
    <message>
        <source>state values&apos; rate</source>
        <translation>die Rate der Zustandswerte</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Mazora recording (%1)</source>
        <translation>Mazora-Aufzeichnung (%1)</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>Open the menus, then the arrow keys and Return</source>
        <translation>Menüs öffnen, dann Pfeiltasten und Eingabetaste</translation>
    </message>
    <message>
        <source>Zoom the board</source>
        <translation>Spielfeld zoomen</translation>
    </message>
    <message>
        <source>Ctrl + wheel</source>
        <translation>Strg + Mausrad</translation>
    </message>
    <message>
        <source>Close the learning curve or the comparison</source>
        <translation>Lernkurve oder Vergleich schließen</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation>Das Handbuch ist nicht installiert: %1</translation>
    </message>
    <message>
        <source>Mazora manual</source>
        <translation>Mazora-Handbuch</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Mazora</source>
        <translation>Über Mazora</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mazora %1&lt;/h3&gt;&lt;p&gt;Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse: reinforcement learning on a maze you drew.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://mazora.org&quot;&gt;https://mazora.org&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mazora %1&lt;/h3&gt;&lt;p&gt;Zeichnen Sie ein Labyrinth, setzen Sie eine Maus und eine Katze hinein und sehen Sie zu, wie die Katze lernt, die Maus zu fangen: bestärkendes Lernen in einem selbst gezeichneten Labyrinth.&lt;/p&gt;&lt;p&gt;Lizenziert unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://mazora.org&quot;&gt;https://mazora.org&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
</context>
<context>
    <name>ImageCanvas</name>
    <message>
        <source>There is not enough memory to draw the board of %1 x %2 pixels</source>
        <translation>Der Speicher reicht nicht, um das Spielfeld mit %1 x %2 Pixeln zu zeichnen</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>A picture of %1 x %2 pixels has more than the %3 rows or columns a PNG picture holds.</source>
        <translation>Ein Bild mit %1 x %2 Pixeln hat mehr als die %3 Zeilen oder Spalten, die ein PNG-Bild fasst.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG: %1.</source>
        <translation>Das Bild konnte nicht als PNG kodiert werden: %1.</translation>
    </message>
</context>
<context>
    <name>LearnerPage</name>
    <message>
        <source>Learner</source>
        <translation>Lernverfahren</translation>
    </message>
    <message>
        <source>Learning rate</source>
        <translation>Lernrate</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskontierung</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Half greedy, half weighted by the row: the cat&apos;s own rules</source>
        <translation>Halb gierig, halb nach der Zeile gewichtet: die eigenen Regeln der Katze</translation>
    </message>
    <message>
        <source>Epsilon-greedy</source>
        <translation>Epsilon-gierig</translation>
    </message>
    <message>
        <source>Softmax</source>
        <translation>Softmax</translation>
    </message>
    <message>
        <source>Untried first</source>
        <translation>Unversuchtes zuerst</translation>
    </message>
    <message>
        <source>The learned model&apos;s way to the nearest action not tried yet (Dyna-Q, prioritized sweeping)</source>
        <translation>Der Weg des gelernten Modells zur nächsten noch nicht versuchten Aktion (Dyna-Q, Prioritized Sweeping)</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Erkundung</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Reward at the mouse</source>
        <translation>Belohnung bei der Maus</translation>
    </message>
    <message>
        <source>Reward per bump</source>
        <translation>Belohnung je Anstoßen</translation>
    </message>
    <message>
        <source>Reward per step</source>
        <translation>Belohnung je Schritt</translation>
    </message>
    <message>
        <source>Episodes per run</source>
        <translation>Episoden je Lauf</translation>
    </message>
    <message>
        <source>Planning steps</source>
        <translation>Planungsschritte</translation>
    </message>
    <message>
        <source>Step limit</source>
        <translation>Schrittlimit</translation>
    </message>
    <message>
        <source>Steps after which an episode ends short of the mouse; 0: 10000 per cell of the board</source>
        <translation>Schritte, nach denen eine Episode vor der Maus endet; 0: 10000 je Feld des Spielfelds</translation>
    </message>
    <message>
        <source>The cat&apos;s table</source>
        <translation>Tabelle der Katze</translation>
    </message>
    <message>
        <source>All weights 0</source>
        <translation>Alle Gewichte 0</translation>
    </message>
    <message>
        <source>Start from</source>
        <translation>Beginnen mit</translation>
    </message>
    <message>
        <source>Steps before bootstrapping (n)</source>
        <translation>Schritte vor dem Bootstrapping (n)</translation>
    </message>
    <message>
        <source>Trace decay (lambda)</source>
        <translation>Spurabklingen (Lambda)</translation>
    </message>
    <message>
        <source>Accumulating</source>
        <translation>Akkumulierend</translation>
    </message>
    <message>
        <source>Replacing</source>
        <translation>Ersetzend</translation>
    </message>
    <message>
        <source>Dutch (true online)</source>
        <translation>Holländisch (true online)</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Erster Besuch</translation>
    </message>
    <message>
        <source>Every visit</source>
        <translation>Jeder Besuch</translation>
    </message>
    <message>
        <source>Returns of</source>
        <translation>Erträge von</translation>
    </message>
    <message>
        <source>At the cat&apos;s cell</source>
        <translation>Im Feld der Katze</translation>
    </message>
    <message>
        <source>Exploring starts</source>
        <translation>Erkundende Starts</translation>
    </message>
    <message>
        <source>Episodes begin</source>
        <translation>Episoden beginnen</translation>
    </message>
    <message>
        <source>Exploration bonus (kappa)</source>
        <translation>Erkundungsbonus (Kappa)</translation>
    </message>
    <message>
        <source>All weights at a value</source>
        <translation>Alle Gewichte auf einem Wert</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>The learned state value</source>
        <translation>Der gelernte Zustandswert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>Upper confidence (UCB)</source>
        <translation>Obere Konfidenzschranke (UCB)</translation>
    </message>
    <message>
        <source>Confidence bonus (c)</source>
        <translation>Konfidenzbonus (c)</translation>
    </message>
    <message>
        <source>State values&apos; rate (alpha_w)</source>
        <translation>Rate der Zustandswerte (alpha_w)</translation>
    </message>
    <message>
        <source>The largest Q plus c·√(ln t / N(s, a)) over the run&apos;s counts, untried first</source>
        <translation>Das größte Q plus c·√(ln t / N(s, a)) über die Zählungen des Laufs, Unversuchtes zuerst</translation>
    </message>
    <message>
        <source>Until learned</source>
        <translation>Bis gelernt</translation>
    </message>
    <message>
        <source>Cap on episodes</source>
        <translation>Höchstzahl an Episoden</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
</context>
<context>
    <name>LearningCurveWindow</name>
    <message>
        <source>Learning curve</source>
        <translation>Lernkurve</translation>
    </message>
    <message>
        <source>Steps of each episode of the last Q-Learn run</source>
        <translation>Schritte jeder Episode des letzten Q-Lernen-Laufs</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Shortest path</source>
        <translation>Kürzester Weg</translation>
    </message>
    <message>
        <source>Stopped at the step limit</source>
        <translation>Am Schrittlimit abgebrochen</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Episode</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>CSV speichern...</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>No Q-Learn run yet.</source>
        <translation>Noch kein Q-Lernen-Lauf.</translation>
    </message>
    <message>
        <source>%1 episodes</source>
        <translation>%1 Episoden</translation>
    </message>
    <message>
        <source>; shortest path %1 steps</source>
        <translation>; kürzester Weg %1 Schritte</translation>
    </message>
    <message>
        <source>; %1 stopped at the step limit of %2</source>
        <translation>; %1 am Schrittlimit von %2 abgebrochen</translation>
    </message>
    <message>
        <source>Steps, %1</source>
        <translation>Schritte, %1</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not encode the chart as PNG.</source>
        <translation>Das Diagramm konnte nicht als PNG kodiert werden.</translation>
    </message>
    <message>
        <source>A chart&apos;s picture is named .png or .svg, not %1.</source>
        <translation>Ein Diagrammbild heißt .png oder .svg, nicht %1.</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Capture rate (%)</source>
        <translation>Fangrate (%)</translation>
    </message>
    <message>
        <source>No capture</source>
        <translation>Kein Fang</translation>
    </message>
    <message>
        <source>Cat&apos;s moves</source>
        <translation>Züge der Katze</translation>
    </message>
    <message>
        <source>%1 episodes of the game; the cat caught the mouse in %2 (%3%).</source>
        <translation>%1 Episoden des Spiels; die Katze fing die Maus in %2 (%3 %).</translation>
    </message>
    <message>
        <source>The cat&apos;s moves to the capture in each episode of the last game run</source>
        <translation>Die Züge der Katze bis zum Fang in jeder Episode des letzten Spiellaufs</translation>
    </message>
    <message>
        <source>Cat&apos;s moves, %1</source>
        <translation>Züge der Katze, %1</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Train live</source>
        <translation>Live trainieren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Step episode</source>
        <translation>Ganze Episode</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>as fast as it can</source>
        <translation>so schnell es geht</translation>
    </message>
    <message>
        <source>1 step/s</source>
        <translation>1 Schritt/s</translation>
    </message>
    <message>
        <source>%1 steps/s</source>
        <translation>%1 Schritte/s</translation>
    </message>
</context>
<context>
    <name>LiveTrainingControl</name>
    <message>
        <source>Live training</source>
        <translation>Live-Training</translation>
    </message>
    <message>
        <source>Game episode %1, the cat&apos;s move %2; the cat caught the mouse in %3 of %4 episodes</source>
        <translation>Spielepisode %1, Zug %2 der Katze; die Katze fing die Maus in %3 von %4 Episoden</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>%1: cat (%2, %3), mouse (%4, %5), %6: %7 → %8</source>
        <translation>%1: Katze (%2, %3), Maus (%4, %5), %6: %7 → %8</translation>
    </message>
    <message>
        <source>Cat&apos;s table</source>
        <translation>Tabelle der Katze</translation>
    </message>
    <message>
        <source>Mouse&apos;s table</source>
        <translation>Tabelle der Maus</translation>
    </message>
    <message>
        <source>No update yet.</source>
        <translation>Noch keine Aktualisierung.</translation>
    </message>
    <message>
        <source>Game episode %1, the cat&apos;s move %2; no episode has ended yet</source>
        <translation>Spielepisode %1, Zug %2 der Katze; noch keine Episode ist zu Ende</translation>
    </message>
    <message>
        <source>The cat&apos;s move: %1, from (%2, %3) to (%4, %5).</source>
        <translation>Zug der Katze: %1, von (%2, %3) nach (%4, %5).</translation>
    </message>
    <message>
        <source>The mouse&apos;s move: %1, from (%2, %3) to (%4, %5).</source>
        <translation>Zug der Maus: %1, von (%2, %3) nach (%4, %5).</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Exa&amp;mples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export maze as...</source>
        <translation>Labyrinth &amp;exportieren als...</translation>
    </message>
    <message>
        <source>Export ima&amp;ge...</source>
        <translation>Bi&amp;ld exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Been&amp;den</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Bauen</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Wand</translation>
    </message>
    <message>
        <source>Robot&amp;1</source>
        <translation>Roboter&amp;1</translation>
    </message>
    <message>
        <source>Robot&amp;2</source>
        <translation>Roboter&amp;2</translation>
    </message>
    <message>
        <source>&amp;Cliff</source>
        <translation>&amp;Klippe</translation>
    </message>
    <message>
        <source>&amp;Hole</source>
        <translation>&amp;Loch</translation>
    </message>
    <message>
        <source>&amp;Reward cell</source>
        <translation>&amp;Belohnungsfeld</translation>
    </message>
    <message>
        <source>W&amp;orld</source>
        <translation>W&amp;elt</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>Ran&amp;dom maze</source>
        <translation>&amp;Zufallslabyrinth</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;nd</source>
        <translation>E&amp;nde</translation>
    </message>
    <message>
        <source>&amp;Refresh Image</source>
        <translation>Bild auff&amp;rischen</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Reset positions</source>
        <translation>Positionen zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;policy</source>
        <translation>&amp;Strategie zeigen</translation>
    </message>
    <message>
        <source>Show &amp;traces</source>
        <translation>Sp&amp;uren zeigen</translation>
    </message>
    <message>
        <source>&amp;Learning curve</source>
        <translation>&amp;Lernkurve</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>V&amp;erkleinern</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>E&amp;inpassen</translation>
    </message>
    <message>
        <source>L&amp;earner</source>
        <translation>Le&amp;rnverfahren</translation>
    </message>
    <message>
        <source>&amp;Compare learners...</source>
        <translation>Lernverfahren verglei&amp;chen...</translation>
    </message>
    <message>
        <source>Li&amp;ve training</source>
        <translation>Live-&amp;Training</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Tasten&amp;kürzel</translation>
    </message>
    <message>
        <source>&amp;About Mazora</source>
        <translation>Über M&amp;azora</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>P&amp;resentation</source>
        <translation>&amp;Präsentation</translation>
    </message>
    <message>
        <source>Open re&amp;cording...</source>
        <translation>Aufzei&amp;chnung öffnen...</translation>
    </message>
    <message>
        <source>Show policy of &amp;Mouse</source>
        <translation>Strategie der &amp;Maus zeigen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Mazora builder</source>
        <translation>Mazora-Baukasten</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Lernverfahren</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a maze file (.mzr) or lesson file (.mzl): use File/Import... for other mazes.</source>
        <translation>„%1“ ist keine Labyrinthdatei (.mzr) und keine Lektionsdatei (.mzl): verwenden Sie Datei/Importieren... für andere Labyrinthe.</translation>
    </message>
    <message>
        <source>Drop one maze file (.mzr), lesson file (.mzl) or recording (.mzrun) on the window to open it.</source>
        <translation>Ziehen Sie eine Labyrinthdatei (.mzr), Lektionsdatei (.mzl) oder Aufzeichnung (.mzrun) auf das Fenster, um sie zu öffnen.</translation>
    </message>
</context>
<context>
    <name>MazeDocument</name>
    <message>
        <source>%1 stroke</source>
        <translation>%1 (Strich)</translation>
    </message>
    <message>
        <source>%1 click</source>
        <translation>%1 (Klick)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neues Labyrinth</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Random maze</source>
        <translation>Zufallslabyrinth</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>%1 (example)</source>
        <translation>%1 (Beispiel)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Chase</source>
        <translation>Jagd</translation>
    </message>
    <message>
        <source>Reset positions</source>
        <translation>Positionen zurücksetzen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Without Stop</source>
        <translation>Ohne Stopp</translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation>Q-Lernen</translation>
    </message>
    <message>
        <source>Live training</source>
        <translation>Live-Training</translation>
    </message>
    <message>
        <source>%1 (recording)</source>
        <translation>%1 (Aufzeichnung)</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Aufzeichnung abspielen</translation>
    </message>
</context>
<context>
    <name>MazeSaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Movement speed&lt;10000</source>
        <translation>Geschwindigkeit&lt;10000</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Smart cat</source>
        <translation>KI-Katze</translation>
    </message>
    <message>
        <source>Smart mouse</source>
        <translation>KI-Maus</translation>
    </message>
    <message>
        <source>Greed cat</source>
        <translation>Gier-Katze</translation>
    </message>
    <message>
        <source>Greed Mouse</source>
        <translation>Gier-Maus</translation>
    </message>
    <message>
        <source>Q tables</source>
        <translation>Q-Tabellen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation>Q-Lernen</translation>
    </message>
    <message>
        <source>Without Stop</source>
        <translation>Ohne Stopp</translation>
    </message>
    <message>
        <source>Reset Q table</source>
        <translation>Q-Tabelle zurücksetzen</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close options panel</source>
        <translation>Optionen schließen</translation>
    </message>
</context>
<context>
    <name>PlacingModeView</name>
    <message>
        <source>Each click on a cell places or clears it; Build/End stops placing.</source>
        <translation>Jeder Klick auf ein Feld setzt oder entfernt es; Bauen/Ende beendet das Setzen.</translation>
    </message>
    <message>
        <source>Placing walls (Wall)</source>
        <translation>Wände setzen (Wand)</translation>
    </message>
    <message>
        <source>Placing the mouse (Robot1)</source>
        <translation>Maus setzen (Roboter1)</translation>
    </message>
    <message>
        <source>Placing the cat (Robot2)</source>
        <translation>Katze setzen (Roboter2)</translation>
    </message>
    <message>
        <source>Placing cliffs (Cliff)</source>
        <translation>Klippen setzen (Klippe)</translation>
    </message>
    <message>
        <source>Placing holes (Hole)</source>
        <translation>Löcher setzen (Loch)</translation>
    </message>
    <message>
        <source>Placing reward cells (Reward cell)</source>
        <translation>Belohnungsfelder setzen (Belohnungsfeld)</translation>
    </message>
</context>
<context>
    <name>PresentationLayout</name>
    <message>
        <source>Learning curve</source>
        <translation>Lernkurve</translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear</source>
        <translation>Liste leeren</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse.</source>
        <translation>Zeichnen Sie ein Labyrinth, setzen Sie eine Maus und eine Katze hinein und sehen Sie zu, wie die Katze lernt, die Maus zu fangen.</translation>
    </message>
    <message>
        <source>New maze</source>
        <translation>Neues Labyrinth</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Three lessons</source>
        <translation>Drei Lektionen</translation>
    </message>
    <message>
        <source>Q-learning on a drawn maze: New maze, draw walls with Build/Wall, place the mouse (Build/Robot1) and the cat (Build/Robot2), press Q-Learn in Simulate/Options, then Start: the cat takes the way it learned.</source>
        <translation>Q-Learning in einem gezeichneten Labyrinth: Neues Labyrinth, Wände mit Bauen/Wand zeichnen, die Maus (Bauen/Roboter1) und die Katze (Bauen/Roboter2) setzen, in Simulation/Optionen Q-Lernen drücken, dann Start: die Katze nimmt den Weg, den sie gelernt hat.</translation>
    </message>
    <message>
        <source>SARSA against Q-learning on the cliff: open Cliff walking and compare the two in View/Compare learners: SARSA learns the safe way along the top, Q-learning the way along the edge, and falls in while it explores.</source>
        <translation>SARSA gegen Q-Learning an der Klippe: öffnen Sie Cliff walking und vergleichen Sie beide unter Ansicht/Lernverfahren vergleichen: SARSA lernt den sicheren Weg oben entlang, Q-Learning den Weg an der Kante und stürzt beim Erkunden hinein.</translation>
    </message>
    <message>
        <source>Dyna in a changing world: open Blocking maze, choose Dyna-Q in View/Learner and train it live (View/Live training); move the wall while it trains and watch how soon the cat finds the new way.</source>
        <translation>Dyna in einer sich ändernden Welt: öffnen Sie Blocking maze, wählen Sie Dyna-Q unter Ansicht/Lernverfahren und trainieren Sie live (Ansicht/Live-Training); verschieben Sie die Wand während des Trainings und sehen Sie, wie bald die Katze den neuen Weg findet.</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>No example mazes were found.</source>
        <translation>Es wurden keine Beispiellabyrinthe gefunden.</translation>
    </message>
    <message>
        <source>None yet: the files you open or save are listed here.</source>
        <translation>Noch keine: die Dateien, die Sie öffnen oder speichern, stehen hier.</translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TablesAndTraining</name>
    <message>
        <source>Q table</source>
        <translation>Q-Tabelle</translation>
    </message>
    <message>
        <source>Training cancelled after %1 of %2 episodes.</source>
        <translation>Training nach %1 von %2 Episoden abgebrochen.</translation>
    </message>
    <message>
        <source>Self-play: the cat caught the mouse in %1 of %2 episodes (%3%).</source>
        <translation>Selbstspiel: Die Katze fing die Maus in %1 von %2 Episoden (%3 %).</translation>
    </message>
    <message>
        <source>self-play, %1</source>
        <translation>Selbstspiel, %1</translation>
    </message>
</context>
<context>
    <name>TrainingProgress</name>
    <message>
        <source>Training the cat: episode %1 of %2</source>
        <translation>Die Katze trainiert: Episode %1 von %2</translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation>Q-Lernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Mazora builder</source>
        <translation>Mazora-Baukasten</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>%1 (%2, until learned)</source>
        <translation>%1 (%2, bis gelernt)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Mouse&apos;s best weight</source>
        <translation>Bestes Gewicht der Maus</translation>
    </message>
    <message>
        <source>Cat&apos;s best weight</source>
        <translation>Bestes Gewicht der Katze</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cell (%1, %2), the cat&apos;s weights with the mouse on (%3, %4)</source>
        <translation>Feld (%1, %2), die Gewichte der Katze mit der Maus auf (%3, %4)</translation>
    </message>
    <message>
        <source>Cell (%1, %2), the mouse&apos;s weights with the cat on (%3, %4)</source>
        <translation>Feld (%1, %2), die Gewichte der Maus mit der Katze auf (%3, %4)</translation>
    </message>
    <message>
        <source>Greedy choice: %1</source>
        <translation>Gierige Wahl: %1</translation>
    </message>
</context>
<context>
    <name>WorldPage</name>
    <message>
        <source>Slip probability</source>
        <translation>Rutschwahrscheinlichkeit</translation>
    </message>
    <message>
        <source>With this chance a move goes to one of the two directions at right angles (0 to 1; the frozen lake&apos;s is 0.6667)</source>
        <translation>Mit dieser Wahrscheinlichkeit geht ein Zug in eine der beiden Richtungen im rechten Winkel (0 bis 1; beim zugefrorenen See 0.6667)</translation>
    </message>
    <message>
        <source>Cliff reward</source>
        <translation>Belohnung an der Klippe</translation>
    </message>
    <message>
        <source>Reward for stepping into a cliff</source>
        <translation>Belohnung für einen Schritt in die Klippe</translation>
    </message>
    <message>
        <source>Hole reward</source>
        <translation>Belohnung im Loch</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>4: Down, Left, Up, Right</source>
        <translation>4: Ab, Links, Auf, Rechts</translation>
    </message>
    <message>
        <source>5: those and Stop</source>
        <translation>5: diese und Halt</translation>
    </message>
    <message>
        <source>8: king&apos;s moves</source>
        <translation>8: Königszüge</translation>
    </message>
    <message>
        <source>9: king&apos;s moves and Stop</source>
        <translation>9: Königszüge und Stopp</translation>
    </message>
    <message>
        <source>The cat&apos;s actions: without Stop it is never tried, chosen or valued (a .mzr file keeps all five); king&apos;s moves add the four diagonals, which bump where they would cut a wall&apos;s corner, and need a lesson file (.mzl) for their table of nine columns</source>
        <translation>Die Aktionen der Katze: ohne Stopp wird es nie versucht, gewählt oder bewertet (eine .mzr-Datei behält alle fünf); Königszüge fügen die vier Diagonalen hinzu, die anstoßen, wo sie die Ecke einer Wand schneiden würden, und brauchen eine Lektionsdatei (.mzl) für ihre Tabelle mit neun Spalten</translation>
    </message>
    <message>
        <source>Stochastic wind</source>
        <translation>Zufälliger Wind</translation>
    </message>
    <message>
        <source>In a column with wind, each push is drawn: the column&apos;s wind minus 1, as it is, or plus 1, each with chance 1/3</source>
        <translation>In einer Spalte mit Wind wird jeder Stoß gezogen: der Wind der Spalte minus 1, wie er ist, oder plus 1, jeweils mit Wahrscheinlichkeit 1/3</translation>
    </message>
    <message>
        <source>Reward for falling into a hole</source>
        <translation>Belohnung für einen Sturz ins Loch</translation>
    </message>
    <message>
        <source>Wind of each column, left to right (0, 1 or 2):</source>
        <translation>Wind jeder Spalte, von links nach rechts (0, 1 oder 2):</translation>
    </message>
    <message>
        <source>One digit per column: after a move the cat is pushed up that many cells by the wind of the column it moved from. A digit typed replaces the one after the cursor.</source>
        <translation>Eine Ziffer je Spalte: nach einem Zug schiebt der Wind der Spalte, aus der die Katze kam, sie so viele Felder nach oben. Eine getippte Ziffer ersetzt die hinter dem Cursor.</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>of %1: wind</source>
        <translation>von %1: Wind</translation>
    </message>
    <message>
        <source>The slip probability must be from 0 to 1, not %1.</source>
        <translation>Die Rutschwahrscheinlichkeit muss zwischen 0 und 1 liegen, nicht %1.</translation>
    </message>
</context>
</TS>
