<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardKeyboard</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Select New in menu File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset positions puts the mouse and the cat back where they stood when Start was pressed: start a chase first (Simulate/Start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse and the cat are back where they stood when Start was pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse is Dead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the mouse (Build/Robot1) and the cat (Build/Robot2) on the maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the mouse on the maze with Build/Robot1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the cat on the maze with Build/Robot2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement speed must be between 1 and 10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robots&apos; places at Start are off this board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating an Mazora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter value &lt;= 70 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter value &lt;= 70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter value &gt; 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X grid size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y grid size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure what to erase mazora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mazora is clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the board with a random maze?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no board to fill: create or open a maze first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create Robot 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create Robot 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create cliff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create hole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create reward cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward for entering the cell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Cat - Blue|  |Mouse - Green|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
|Cliff - Brown, white hatching|  |Hole - Grey, black pit|  |Reward cell - Gold, black plus|
|Wind - teal ticks on a column&apos;s top edge, one per cell of push|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slip probability (0 to 1; the frozen lake&apos;s is 0.6667):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward for stepping into a cliff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward for falling into a hole:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save both Q tables in the lesson file too?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no maze to save: create one with File/New or open one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export maze as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no maze to export: create one with File/New or open one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no board to export: create a maze with File/New or open one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size in pixels (1 to 255):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png *.PNG);;SVG picture (*.svg *.SVG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live training stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as fast as it can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>Open the menus, then the arrow keys and Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the learning curve or the comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mazora manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Mazora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mazora %1&lt;/h3&gt;&lt;p&gt;Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse: reinforcement learning on a maze you drew.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://mazora.org&quot;&gt;https://mazora.org&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCanvas</name>
    <message>
        <source>There is not enough memory to draw the board of %1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>A picture of %1 x %2 pixels has more than the %3 rows or columns a PNG picture holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LearningCurveWindow</name>
    <message>
        <source>Learning curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps of each episode of the last Q-Learn run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped at the step limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Episode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Q-Learn run yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 episodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; shortest path %1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 stopped at the step limit of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not encode the chart as PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chart&apos;s picture is named .png or .svg, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveTrainingControl</name>
    <message>
        <source>Live training</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export maze as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare learners...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Mazora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Mazora builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop one maze file (.mzr) or lesson file (.mzl) on the window to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a maze file (.mzr) or lesson file (.mzl): use File/Import... for other mazes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MazeDocument</name>
    <message>
        <source>%1 stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (example)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live training</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MazeSaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement speed&lt;10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greed cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greed Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Q table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close options panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlacingModeView</name>
    <message>
        <source>Each click on a cell places or clears it; Build/End stops placing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing walls (Wall)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing the mouse (Robot1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing the cat (Robot2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing cliffs (Cliff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing holes (Hole)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing reward cells (Reward cell)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q-learning on a drawn maze: New maze, draw walls with Build/Wall, place the mouse (Build/Robot1) and the cat (Build/Robot2), press Q-Learn in Simulate/Options, then Start: the cat takes the way it learned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SARSA against Q-learning on the cliff: open Cliff walking and compare the two in View/Compare learners: SARSA learns the safe way along the top, Q-learning the way along the edge, and falls in while it explores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dyna in a changing world: open Blocking maze, choose Dyna-Q in View/Learner and train it live (View/Live training); move the wall while it trains and watch how soon the cat finds the new way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No example mazes were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet: the files you open or save are listed here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablesAndTraining</name>
    <message>
        <source>Q table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingProgress</name>
    <message>
        <source>Training the cat: episode %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Mazora builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
