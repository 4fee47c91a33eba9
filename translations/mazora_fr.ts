<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardKeyboard</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>CompareChart</name>
    <message>
        <source>Reward per episode: mean of the runs, with its 95 % interval</source>
        <translation>Récompense par épisode : moyenne des séries, avec son intervalle à 95 %</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Épisode</translation>
    </message>
    <message>
        <source>Sum of rewards during the episode</source>
        <translation>Somme des récompenses pendant l&apos;épisode</translation>
    </message>
    <message>
        <source>Steps per episode: mean of the runs, with its 95 % interval</source>
        <translation>Pas par épisode : moyenne des séries, avec son intervalle à 95 %</translation>
    </message>
    <message>
        <source>Steps (logarithmic)</source>
        <translation>Pas (échelle logarithmique)</translation>
    </message>
    <message>
        <source> (one episode, drawn across)</source>
        <translation> (un épisode, tracé en travers)</translation>
    </message>
    <message>
        <source>shortest way (%1 steps)</source>
        <translation>chemin le plus court (%1 pas)</translation>
    </message>
</context>
<context>
    <name>CompareLearnersWindow</name>
    <message>
        <source>Compare learners</source>
        <translation>Comparer les apprenants</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Shared settings of the Learner page</source>
        <translation>Réglages communs de la page Apprenant</translation>
    </message>
    <message>
        <source>Each learner&apos;s remembered settings</source>
        <translation>Les réglages mémorisés de chaque apprenant</translation>
    </message>
    <message>
        <source>Runs of each (seeds 1..K)</source>
        <translation>Séries de chacun (graines 1..K)</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose the learners and press Compare. Each learner trains from the maze&apos;s cat and mouse under the settings above; the cat&apos;s table is not changed.</source>
        <translation>Choisissez les apprenants et pressez Comparer. Chaque apprenant s&apos;entraîne à partir du chat et de la souris du labyrinthe avec les réglages ci-dessus ; la table du chat n&apos;est pas modifiée.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Steps per episode</source>
        <translation>Pas par épisode</translation>
    </message>
    <message>
        <source>Reward per episode</source>
        <translation>Récompense par épisode</translation>
    </message>
    <message>
        <source>Smoothing window (episodes)</source>
        <translation>Fenêtre de lissage (épisodes)</translation>
    </message>
    <message>
        <source>Mean steps per episode</source>
        <translation>Pas moyens par épisode</translation>
    </message>
    <message>
        <source>Save PNG...</source>
        <translation>Enregistrer en PNG...</translation>
    </message>
    <message>
        <source>Save SVG...</source>
        <translation>Enregistrer en SVG...</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>its own: %1</source>
        <translation>les siens : %1</translation>
    </message>
    <message>
        <source>Every learner: %1 (from the Learner page, %2).</source>
        <translation>Chaque apprenant : %1 (de la page Apprenant, %2).</translation>
    </message>
    <message>
        <source>Each learner with its own settings on the Learner page.</source>
        <translation>Chaque apprenant avec ses propres réglages de la page Apprenant.</translation>
    </message>
    <message>
        <source>Choose at least one learner to compare.</source>
        <translation>Choisissez au moins un apprenant à comparer.</translation>
    </message>
    <message>
        <source>Comparing %1 learners, %2 runs each...</source>
        <translation>Comparaison de %1 apprenants, %2 séries chacun...</translation>
    </message>
    <message>
        <source>Comparison cancelled; the last chart stays.</source>
        <translation>Comparaison annulée ; le dernier graphique reste.</translation>
    </message>
    <message>
        <source>Nothing compared.</source>
        <translation>Rien n&apos;a été comparé.</translation>
    </message>
    <message>
        <source>, each point the mean of the last %1 episodes</source>
        <translation>, chaque point la moyenne des %1 derniers épisodes</translation>
    </message>
    <message>
        <source>%1 runs of each learner; shortest way %2 steps%3. %4</source>
        <translation>%1 séries par apprenant ; chemin le plus court %2 pas%3. %4</translation>
    </message>
    <message>
        <source>There is no comparison to save yet.</source>
        <translation>Il n&apos;y a pas encore de comparaison à enregistrer.</translation>
    </message>
    <message>
        <source>Could not write %1: the chart could not be drawn.</source>
        <translation>Impossible d&apos;écrire %1 : le graphique n&apos;a pas pu être dessiné.</translation>
    </message>
    <message>
        <source>Save comparison</source>
        <translation>Enregistrer la comparaison</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Sweeping %1 over %2 values: %3 learners, %4 runs each...</source>
        <translation>Balayage de %1 sur %2 valeurs : %3 apprenants, %4 essais chacun...</translation>
    </message>
    <message>
        <source>Cumulative reward over %1 steps: %2 learners, %3 runs each...</source>
        <translation>Récompense cumulée sur %1 pas : %2 apprenants, %3 essais chacun...</translation>
    </message>
    <message>
        <source>Cumulative reward: mean of the runs, with its 95 % interval</source>
        <translation>Récompense cumulée : moyenne des essais, avec son intervalle à 95 %</translation>
    </message>
    <message>
        <source>Training step</source>
        <translation>Pas d&apos;entraînement</translation>
    </message>
    <message>
        <source>Sum of the rewards since the run&apos;s start</source>
        <translation>Somme des récompenses depuis le début de l&apos;essai</translation>
    </message>
    <message>
        <source>Reward per episode against %1: mean of the runs, with its 95 % interval</source>
        <translation>Récompense par épisode selon %1 : moyenne des essais, avec son intervalle à 95 %</translation>
    </message>
    <message>
        <source>Steps per episode against %1: mean of the runs, with its 95 % interval</source>
        <translation>Pas par épisode selon %1 : moyenne des essais, avec son intervalle à 95 %</translation>
    </message>
    <message>
        <source>Mean reward per episode of a run</source>
        <translation>Récompense moyenne par épisode d&apos;un essai</translation>
    </message>
    <message>
        <source>Mean steps per episode of a run</source>
        <translation>Pas moyens par épisode d&apos;un essai</translation>
    </message>
    <message>
        <source>over the first %1 episodes of each run</source>
        <translation>sur les %1 premiers épisodes de chaque essai</translation>
    </message>
    <message>
        <source>over the last %1 episodes of each run</source>
        <translation>sur les %1 derniers épisodes de chaque essai</translation>
    </message>
    <message>
        <source>over all the episodes of each run</source>
        <translation>sur tous les épisodes de chaque essai</translation>
    </message>
    <message>
        <source>%1 runs of each learner at each of the %2 values of %3, %4. %5</source>
        <translation>%1 essais de chaque apprenant à chacune des %2 valeurs de %3, %4. %5</translation>
    </message>
    <message>
        <source>%1 runs of each learner, %2 training steps each. %3</source>
        <translation>%1 essais de chaque apprenant, %2 pas d&apos;entraînement chacun. %3</translation>
    </message>
</context>
<context>
    <name>CompareStudyPart</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Learning curves (steps and reward per episode)</source>
        <translation>Courbes d&apos;apprentissage (pas et récompense par épisode)</translation>
    </message>
    <message>
        <source>Parameter sweep</source>
        <translation>Balayage de paramètre</translation>
    </message>
    <message>
        <source>Cumulative reward</source>
        <translation>Récompense cumulée</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>FROM:TO:STEP, or the values one by one: V1,V2,...</source>
        <translation>DE:À:PAS, ou les valeurs une à une : V1,V2,...</translation>
    </message>
    <message>
        <source>Steps per episode</source>
        <translation>Pas par épisode</translation>
    </message>
    <message>
        <source>Reward per episode</source>
        <translation>Récompense par épisode</translation>
    </message>
    <message>
        <source>over all episodes</source>
        <translation>sur tous les épisodes</translation>
    </message>
    <message>
        <source>over the first N (interim)</source>
        <translation>sur les N premiers (intermédiaire)</translation>
    </message>
    <message>
        <source>over the last N (asymptotic)</source>
        <translation>sur les N derniers (asymptotique)</translation>
    </message>
    <message>
        <source>N = </source>
        <translation>N = </translation>
    </message>
    <message>
        <source>Training steps of each run</source>
        <translation>Pas d&apos;entraînement de chaque essai</translation>
    </message>
    <message>
        <source>alpha, the learning rate</source>
        <translation>alpha, le taux d&apos;apprentissage</translation>
    </message>
    <message>
        <source>gamma, the discount</source>
        <translation>gamma, l&apos;actualisation</translation>
    </message>
    <message>
        <source>epsilon, the chance of a random action</source>
        <translation>epsilon, la probabilité d&apos;une action au hasard</translation>
    </message>
    <message>
        <source>temperature, of softmax</source>
        <translation>temperature, de softmax</translation>
    </message>
    <message>
        <source>planning, updates per real step</source>
        <translation>planning, mises à jour par pas réel</translation>
    </message>
    <message>
        <source>n, the steps before bootstrapping</source>
        <translation>n, les pas avant l&apos;amorçage</translation>
    </message>
    <message>
        <source>lambda, the trace decay</source>
        <translation>lambda, la décroissance de la trace</translation>
    </message>
    <message>
        <source>kappa, Dyna-Q+&apos;s bonus</source>
        <translation>kappa, le bonus de Dyna-Q+</translation>
    </message>
    <message>
        <source>c, the bonus of UCB</source>
        <translation>c, le bonus d&apos;UCB</translation>
    </message>
    <message>
        <source>alpha_w, the state values&apos; rate</source>
        <translation>alpha_w, le taux des valeurs d&apos;état</translation>
    </message>
    <message>
        <source>episodes, of each run</source>
        <translation>episodes, de chaque essai</translation>
    </message>
    <message>
        <source>goal, the reward for the mouse</source>
        <translation>goal, la récompense de la souris</translation>
    </message>
    <message>
        <source>bump, the reward for a wall</source>
        <translation>bump, la récompense d&apos;un mur</translation>
    </message>
    <message>
        <source>step, the reward for any other step</source>
        <translation>step, la récompense de tout autre pas</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Select New in menu File</source>
        <translation>Choisissez Nouveau dans le menu Fichier</translation>
    </message>
    <message>
        <source>Reset positions puts the mouse and the cat back where they stood when Start was pressed: start a chase first (Simulate/Start)</source>
        <translation>Réinitialiser les positions remet la souris et le chat là où ils étaient quand Démarrer a été pressé : lancez d&apos;abord une poursuite (Simulation/Démarrer)</translation>
    </message>
    <message>
        <source>The mouse and the cat are back where they stood when Start was pressed</source>
        <translation>La souris et le chat sont revenus là où ils étaient quand Démarrer a été pressé</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>use menu</source>
        <translation>utilisez le menu</translation>
    </message>
    <message>
        <source>Mouse is Dead</source>
        <translation>La souris est morte</translation>
    </message>
    <message>
        <source>Place the mouse (Build/Robot1) and the cat (Build/Robot2) on the maze</source>
        <translation>Placez la souris (Construire/Robot1) et le chat (Construire/Robot2) dans le labyrinthe</translation>
    </message>
    <message>
        <source>Place the mouse on the maze with Build/Robot1</source>
        <translation>Placez la souris dans le labyrinthe avec Construire/Robot1</translation>
    </message>
    <message>
        <source>Place the cat on the maze with Build/Robot2</source>
        <translation>Placez le chat dans le labyrinthe avec Construire/Robot2</translation>
    </message>
    <message>
        <source>Movement speed must be between 1 and 10000</source>
        <translation>La vitesse doit être comprise entre 1 et 10000</translation>
    </message>
    <message>
        <source>The robots&apos; places at Start are off this board</source>
        <translation>Les places des robots au départ sont hors de ce plateau</translation>
    </message>
    <message>
        <source>Creating an Mazora</source>
        <translation>Création d&apos;un labyrinthe</translation>
    </message>
    <message>
        <source>Enter value &lt;= 70 </source>
        <translation>Entrez une valeur &lt;= 70 </translation>
    </message>
    <message>
        <source>Enter value &lt;= 70</source>
        <translation>Entrez une valeur &lt;= 70</translation>
    </message>
    <message>
        <source>Enter value &gt; 7</source>
        <translation>Entrez une valeur &gt; 7</translation>
    </message>
    <message>
        <source>X grid size</source>
        <translation>Taille de la grille en X</translation>
    </message>
    <message>
        <source>Y grid size</source>
        <translation>Taille de la grille en Y</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Taille des cases</translation>
    </message>
    <message>
        <source>Are you sure what to erase mazora?</source>
        <translation>Voulez-vous vraiment effacer tout le labyrinthe ?</translation>
    </message>
    <message>
        <source>Mazora is clear</source>
        <translation>Le labyrinthe est vide</translation>
    </message>
    <message>
        <source>Fill the board with a random maze?</source>
        <translation>Remplir le plateau avec un labyrinthe aléatoire ?</translation>
    </message>
    <message>
        <source>There is no board to fill: create or open a maze first.</source>
        <translation>Il n&apos;y a pas de plateau à remplir : créez ou ouvrez d&apos;abord un labyrinthe.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create wall.</source>
        <translation>Cliquez maintenant avec le bouton gauche à l&apos;endroit où placer un mur.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create Robot 1.</source>
        <translation>Cliquez maintenant avec le bouton gauche à l&apos;endroit où placer le robot 1.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create Robot 2.</source>
        <translation>Cliquez maintenant avec le bouton gauche à l&apos;endroit où placer le robot 2.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create cliff.</source>
        <translation>Cliquez maintenant avec le bouton gauche à l&apos;endroit où placer une falaise.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create hole.</source>
        <translation>Cliquez maintenant avec le bouton gauche à l&apos;endroit où placer un trou.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create reward cell.</source>
        <translation>Cliquez maintenant avec le bouton gauche à l&apos;endroit où placer une case de récompense.</translation>
    </message>
    <message>
        <source>Reward cell</source>
        <translation>Case de récompense</translation>
    </message>
    <message>
        <source>Reward for entering the cell:</source>
        <translation>Récompense en entrant dans la case :</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation>Falaise</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Trou</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>|Cat - Blue|  |Mouse - Green|</source>
        <translation>|Chat - Bleu|  |Souris - Vert|</translation>
    </message>
    <message>
        <source>
|Cliff - Brown, white hatching|  |Hole - Grey, black pit|  |Reward cell - Gold, black plus|
|Wind - teal arrows pointing up in a column&apos;s top cell, one per cell of push|</source>
        <translation>
|Falaise - Brun, hachures blanches|  |Trou - Gris, fosse noire|  |Case de récompense - Or, plus noir|
|Vent - flèches bleu-vert vers le haut dans la case du haut d&apos;une colonne, une par case de poussée|</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>Slip probability (0 to 1; the frozen lake&apos;s is 0.6667):</source>
        <translation>Probabilité de glisser (de 0 à 1 ; celle du lac gelé est 0.6667) :</translation>
    </message>
    <message>
        <source>Reward for stepping into a cliff:</source>
        <translation>Récompense pour un pas dans une falaise :</translation>
    </message>
    <message>
        <source>Reward for falling into a hole:</source>
        <translation>Récompense pour une chute dans un trou :</translation>
    </message>
    <message>
        <source>Save both Q tables in the lesson file too?</source>
        <translation>Enregistrer aussi les deux tables Q dans le fichier de leçon ?</translation>
    </message>
    <message>
        <source>There is no maze to save: create one with File/New or open one first.</source>
        <translation>Il n&apos;y a pas de labyrinthe à enregistrer : créez-en un avec Fichier/Nouveau ou ouvrez-en un d&apos;abord.</translation>
    </message>
    <message>
        <source>Import maze</source>
        <translation>Importer un labyrinthe</translation>
    </message>
    <message>
        <source>Export maze as</source>
        <translation>Exporter le labyrinthe sous</translation>
    </message>
    <message>
        <source>There is no maze to export: create one with File/New or open one first.</source>
        <translation>Il n&apos;y a pas de labyrinthe à exporter : créez-en un avec Fichier/Nouveau ou ouvrez-en un d&apos;abord.</translation>
    </message>
    <message>
        <source>There is no board to export: create a maze with File/New or open one first.</source>
        <translation>Il n&apos;y a pas de plateau à exporter : créez un labyrinthe avec Fichier/Nouveau ou ouvrez-en un d&apos;abord.</translation>
    </message>
    <message>
        <source>Export image</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Cell size in pixels (1 to 255):</source>
        <translation>Taille des cases en pixels (de 1 à 255) :</translation>
    </message>
    <message>
        <source>PNG picture (*.png *.PNG);;SVG picture (*.svg *.SVG)</source>
        <translation>Image PNG (*.png *.PNG);;Image SVG (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Live training stopped</source>
        <translation>Entraînement en direct arrêté</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division en virgule flottante par zéro</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement en virgule flottante</translation>
    </message>
    <message>
        <source>Q-learning</source>
        <translation>Q-learning</translation>
    </message>
    <message>
        <source>SARSA</source>
        <translation>SARSA</translation>
    </message>
    <message>
        <source>Expected SARSA</source>
        <translation>SARSA espéré</translation>
    </message>
    <message>
        <source>Double Q-learning</source>
        <translation>Double Q-learning</translation>
    </message>
    <message>
        <source>Dyna-Q</source>
        <translation>Dyna-Q</translation>
    </message>
    <message>
        <source>Prioritized sweeping</source>
        <translation>Balayage prioritaire</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>n-step SARSA</source>
        <translation>SARSA à n pas</translation>
    </message>
    <message>
        <source>n-step Expected SARSA</source>
        <translation>SARSA espéré à n pas</translation>
    </message>
    <message>
        <source>Tree backup</source>
        <translation>Tree backup</translation>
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
        <translation>Itération sur les politiques</translation>
    </message>
    <message>
        <source>REINFORCE</source>
        <translation>REINFORCE</translation>
    </message>
    <message>
        <source>Actor-critic</source>
        <translation>Acteur-critique</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Bas-gauche</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Haut-gauche</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Haut-droite</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Bas-droite</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Ouvrir un enregistrement</translation>
    </message>
    <message>
        <source>Wall at X= %1; Y= %2</source>
        <translation>Mur en X= %1 ; Y= %2</translation>
    </message>
    <message>
        <source>Distance=%1</source>
        <translation>Distance=%1</translation>
    </message>
    <message>
        <source>A maze holds at most %1 cells; %2 x %3 has %4. Enter a smaller height.</source>
        <translation>Un labyrinthe a au plus %1 cases ; %2 x %3 en a %4. Saisissez une hauteur plus petite.</translation>
    </message>
    <message>
        <source>The cell size is a whole number from %1 to %2. Enter it again.</source>
        <translation>La taille des cases est un nombre entier de %1 à %2. Saisissez-la à nouveau.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Saved %1 without the lesson world, which a .mzr file cannot hold</source>
        <translation>%1 enregistré sans le monde de la leçon, qu&apos;un fichier .mzr ne peut pas contenir</translation>
    </message>
    <message>
        <source>The cat has learned each cell&apos;s best choice; on a slippery floor its way may not arrive (shortest %1)</source>
        <translation>Le chat a appris le meilleur choix de chaque case ; sur un sol glissant, son chemin peut ne pas arriver (le plus court : %1)</translation>
    </message>
    <message>
        <source>On a slippery floor no way is sure (shortest %1): %2 to learn each cell&apos;s best choice</source>
        <translation>Sur un sol glissant, aucun chemin n&apos;est sûr (le plus court : %1) : %2 pour apprendre le meilleur choix de chaque case</translation>
    </message>
    <message>
        <source>The cat does not reach the mouse yet (shortest %1): train again or %2</source>
        <translation>Le chat n&apos;atteint pas encore la souris (le plus court : %1) : entraînez-le à nouveau ou %2</translation>
    </message>
    <message>
        <source>tick Until learned</source>
        <translation>cochez « Jusqu&apos;à l&apos;apprentissage »</translation>
    </message>
    <message>
        <source>raise the cap</source>
        <translation>relevez le plafond d&apos;épisodes</translation>
    </message>
    <message>
        <source>The cat reaches the mouse in %1 step (shortest %2)</source>
        <translation>Le chat atteint la souris en %1 pas (le plus court : %2)</translation>
    </message>
    <message>
        <source>The cat reaches the mouse in %1 steps (shortest %2)</source>
        <translation>Le chat atteint la souris en %1 pas (le plus court : %2)</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled on a longer, safer way; for the shortest, lower epsilon or train Q-learning</source>
        <translation>, son chemin après %1 des %2 derniers épisodes : %3 garde un chemin plus long, plus sûr ; plus court avec moins d&apos;epsilon ou Q-learning</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled without learning every cell&apos;s best choice; for those, lower epsilon or the learning rate</source>
        <translation>, son chemin après %1 des %2 derniers épisodes : %3 s&apos;arrête sans le meilleur choix de chaque case ; baissez epsilon ou le taux d&apos;apprentissage</translation>
    </message>
    <message>
        <source>: %1 learns the way it walks while it explores, and may settle on a longer, safer way</source>
        <translation> : %1 apprend le chemin qu&apos;il parcourt en explorant, et peut se fixer sur un chemin plus long et plus sûr</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweep and %2 improvement</source>
        <translation> ; l&apos;itération sur les politiques a pris %1 balayage et %2 amélioration</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweep and %2 improvements</source>
        <translation> ; l&apos;itération sur les politiques a pris %1 balayage et %2 améliorations</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweeps and %2 improvement</source>
        <translation> ; l&apos;itération sur les politiques a pris %1 balayages et %2 amélioration</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweeps and %2 improvements</source>
        <translation> ; l&apos;itération sur les politiques a pris %1 balayages et %2 améliorations</translation>
    </message>
    <message>
        <source>Training cancelled after %1 of %2 episodes</source>
        <translation>Entraînement annulé après %1 des %2 épisodes</translation>
    </message>
    <message>
        <source>%1 of %2 episodes ended at the step limit of %3 steps before the cat reached the mouse.</source>
        <translation>%1 des %2 épisodes se sont arrêtés à la limite de %3 pas avant que le chat n&apos;atteigne la souris.</translation>
    </message>
    <message>
        <source>Live training finished after %1 episodes</source>
        <translation>Entraînement en direct terminé après %1 épisodes</translation>
    </message>
    <message>
        <source>Episode %1 of %2, step %3</source>
        <translation>Épisode %1 sur %2, pas %3</translation>
    </message>
    <message>
        <source>, last step %1</source>
        <translation>, dernier pas %1</translation>
    </message>
    <message>
        <source>greedy</source>
        <translation>glouton</translation>
    </message>
    <message>
        <source>explored</source>
        <translation>exploratoire</translation>
    </message>
    <message>
        <source>Playing %1: episode %2, step %3 (%4 of %5)</source>
        <translation>Lecture de %1 : épisode %2, pas %3 (%4 sur %5)</translation>
    </message>
    <message>
        <source>Played %1: %2 step, %3 episode finished</source>
        <translation>%1 lu : %2 pas, %3 épisode terminé</translation>
    </message>
    <message>
        <source>Played %1: %2 step, %3 episodes finished</source>
        <translation>%1 lu : %2 pas, %3 épisodes terminés</translation>
    </message>
    <message>
        <source>Played %1: %2 steps, %3 episode finished</source>
        <translation>%1 lu : %2 pas, %3 épisode terminé</translation>
    </message>
    <message>
        <source>Played %1: %2 steps, %3 episodes finished</source>
        <translation>%1 lu : %2 pas, %3 épisodes terminés</translation>
    </message>
    <message>
        <source>; the recording was cut at its bound, %1 step after it is not in it</source>
        <translation> ; l&apos;enregistrement a été coupé à sa limite, %1 pas suivant n&apos;y figure pas</translation>
    </message>
    <message>
        <source>; the recording was cut at its bound, %1 steps after it are not in it</source>
        <translation> ; l&apos;enregistrement a été coupé à sa limite, les %1 pas suivants n&apos;y figurent pas</translation>
    </message>
    <message>
        <source>Q-Learn needs a maze of 1 to 3500 cells.</source>
        <translation>« Q-Apprendre » demande un labyrinthe de 1 à 3500 cases.</translation>
    </message>
    <message>
        <source>Q-Learn needs a mouse and a cat on the maze.</source>
        <translation>« Q-Apprendre » demande une souris et un chat dans le labyrinthe.</translation>
    </message>
    <message>
        <source>Train live needs a maze of 1 to 3500 cells.</source>
        <translation>« Entraîner en direct » demande un labyrinthe de 1 à 3500 cases.</translation>
    </message>
    <message>
        <source>Train live needs a mouse and a cat on the maze.</source>
        <translation>« Entraîner en direct » demande une souris et un chat dans le labyrinthe.</translation>
    </message>
    <message>
        <source>Play recording needs a maze of 1 to 3500 cells.</source>
        <translation>« Lecture de l&apos;enregistrement » demande un labyrinthe de 1 à 3500 cases.</translation>
    </message>
    <message>
        <source>Play recording needs a mouse and a cat on the maze.</source>
        <translation>« Lecture de l&apos;enregistrement » demande une souris et un chat dans le labyrinthe.</translation>
    </message>
    <message>
        <source>Compare needs a maze of 1 to 3500 cells.</source>
        <translation>« Comparer » demande un labyrinthe de 1 à 3500 cases.</translation>
    </message>
    <message>
        <source>Compare needs a mouse and a cat on the maze.</source>
        <translation>« Comparer » demande une souris et un chat dans le labyrinthe.</translation>
    </message>
    <message>
        <source>The cat cannot reach the mouse through the walls: nothing was learned.</source>
        <translation>Le chat ne peut pas atteindre la souris à travers les murs : rien n&apos;a été appris.</translation>
    </message>
    <message>
        <source>The cat cannot reach the mouse in this world, whatever it does (the wind, cliffs or holes are in the way): nothing was learned.</source>
        <translation>Le chat ne peut pas atteindre la souris dans ce monde, quoi qu&apos;il fasse (le vent, les falaises ou les trous sont en travers) : rien n&apos;a été appris.</translation>
    </message>
    <message>
        <source>This comparison would keep %1 episodes in memory (every run&apos;s, and the means), more than the %2 it can hold: choose fewer runs or fewer episodes per run (or a lower cap until learned).</source>
        <translation>Cette comparaison garderait %1 épisodes en mémoire (ceux de chaque série, et les moyennes), plus que les %2 qu&apos;elle peut contenir : choisissez moins de séries ou moins d&apos;épisodes par série (ou un plafond plus bas jusqu&apos;à l&apos;apprentissage).</translation>
    </message>
    <message>
        <source>Best weight</source>
        <translation>Meilleur poids</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>The cell size is a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>La taille des cases est un nombre entier de 1 à %1, pas « %2 ».</translation>
    </message>
    <message>
        <source>The wind is %1 numbers, one per column, each 0, 1 or 2: &apos;%2&apos; is not.</source>
        <translation>Le vent est fait de %1 nombres, un par colonne, chacun 0, 1 ou 2 : « %2 » ne l&apos;est pas.</translation>
    </message>
    <message>
        <source>No step yet.</source>
        <translation>Aucun pas pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Episode %1, step %2</source>
        <translation>Épisode %1, pas %2</translation>
    </message>
    <message>
        <source> (the episode&apos;s last)</source>
        <translation> (le dernier de l&apos;épisode)</translation>
    </message>
    <message>
        <source>a = %1, %2</source>
        <translation>a = %1, %2</translation>
    </message>
    <message>
        <source>, the mouse</source>
        <translation>, la souris</translation>
    </message>
    <message>
        <source>a&apos; = %1, chosen for the next step</source>
        <translation>a&apos; = %1, choisie pour le pas suivant</translation>
    </message>
    <message>
        <source>No update: %1 learns nothing from its steps.</source>
        <translation>Pas de mise à jour : %1 n&apos;apprend rien de ses pas.</translation>
    </message>
    <message>
        <source>updated: %1(%2, %3)</source>
        <translation>mis à jour : %1(%2, %3)</translation>
    </message>
    <message>
        <source>old %1(s, a) = %2</source>
        <translation>ancien %1(s, a) = %2</translation>
    </message>
    <message>
        <source>target = %1</source>
        <translation>cible = %1</translation>
    </message>
    <message>
        <source>new %1(s, a) = old + α·(target − old), α = %2</source>
        <translation>nouveau %1(s, a) = ancien + α·(cible − ancien), α = %2</translation>
    </message>
    <message>
        <source>(the table holds the mean of the two tables)</source>
        <translation>(la table contient la moyenne des deux tables)</translation>
    </message>
    <message>
        <source>planning: put off while the cat tries new moves</source>
        <translation>planification : reportée tant que le chat essaie de nouveaux mouvements</translation>
    </message>
    <message>
        <source>(reaching the mouse works the values out at once)</source>
        <translation>(atteindre la souris calcule les valeurs d&apos;un coup)</translation>
    </message>
    <message>
        <source>planning updates: %1</source>
        <translation>mises à jour de planification : %1</translation>
    </message>
    <message>
        <source>and %1 more pairs moved in this step</source>
        <translation>et %1 paires de plus modifiées à ce pas</translation>
    </message>
    <message>
        <source>No table was watched: the recording holds no values.</source>
        <translation>Aucune table observée : l&apos;enregistrement ne contient aucune valeur.</translation>
    </message>
    <message>
        <source>old Q(s, a) = %1 (recorded)</source>
        <translation>ancien Q(s, a) = %1 (enregistré)</translation>
    </message>
    <message>
        <source>new Q(s, a) = %1 (recorded)</source>
        <translation>nouveau Q(s, a) = %1 (enregistré)</translation>
    </message>
    <message>
        <source>Q(s, a) unchanged = %1</source>
        <translation>Q(s, a) inchangé = %1</translation>
    </message>
    <message>
        <source>The learner changed no value after this step.</source>
        <translation>L&apos;apprenant n&apos;a changé aucune valeur après ce pas.</translation>
    </message>
    <message>
        <source>other values changed: %1</source>
        <translation>autres valeurs modifiées : %1</translation>
    </message>
    <message>
        <source>  ... (%1 more)</source>
        <translation>  ... (%1 de plus)</translation>
    </message>
    <message>
        <source>  Q(%1, %2): %3 → %4</source>
        <translation>  Q(%1, %2) : %3 → %4</translation>
    </message>
    <message>
        <source>TD(0) prediction</source>
        <translation>Prédiction TD(0)</translation>
    </message>
    <message>
        <source>Monte Carlo prediction</source>
        <translation>Prédiction de Monte-Carlo</translation>
    </message>
    <message>
        <source>The cat&apos;s table holds the values of the random policy, each in every column of its row; its greedy walk is not what was learned</source>
        <translation>La table du chat contient les valeurs de la politique aléatoire, chacune dans chaque colonne de sa ligne ; son chemin glouton n&apos;est pas ce qui a été appris</translation>
    </message>
    <message>
        <source>Wind of each column, left to right (0, 1 or 2; %1 numbers):</source>
        <translation>Vent de chaque colonne, de gauche à droite (0, 1 ou 2 ; %1 nombres) :</translation>
    </message>
    <message>
        <source>A game holds at most 1000 free cells (a million joint states); this board has more.</source>
        <translation>Un jeu tient au plus 1000 cases libres (un million d&apos;états joints) ; ce plateau en a plus.</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled on a longer, safer way; for the shortest, train Q-learning</source>
        <translation>, son chemin après %1 des %2 derniers épisodes : %3 garde un chemin plus long, plus sûr ; plus court avec Q-learning</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled without learning every cell&apos;s best choice; for those, lower the learning rate</source>
        <translation>, son chemin après %1 des %2 derniers épisodes : %3 s&apos;y tient sans apprendre le meilleur choix de chaque case ; pour cela, un taux d&apos;apprentissage plus bas</translation>
    </message>
    <message>
        <source>No update yet: %1 updates the episode&apos;s pairs at its end.</source>
        <translation>Pas encore de mise à jour : %1 met à jour les paires de l&apos;épisode à sa fin.</translation>
    </message>
    <message>
        <source>No update yet: %1 updates a pair once %2 steps after it are known.</source>
        <translation>Pas encore de mise à jour : %1 met à jour une paire une fois connus les %2 pas qui la suivent.</translation>
    </message>
    <message>
        <source>The episode&apos;s returns, from its end back (every visit),
averaged: Q = old + (G − old)/N</source>
        <translation>Les retours de l&apos;épisode, de sa fin vers le début (chaque visite),
moyennés : Q = ancien + (G − ancien)/N</translation>
    </message>
    <message>
        <source>The episode&apos;s returns, from its end back (first visit),
averaged: Q = old + (G − old)/N</source>
        <translation>Les retours de l&apos;épisode, de sa fin vers le début (première visite),
moyennés : Q = ancien + (G − ancien)/N</translation>
    </message>
    <message>
        <source>  Q(%1, %2): G = %3, N = %4, %5 → %6</source>
        <translation>  Q(%1, %2) : G = %3, N = %4, %5 → %6</translation>
    </message>
    <message>
        <source>  and %1 more pair</source>
        <translation>  et %1 paire de plus</translation>
    </message>
    <message>
        <source>  and %1 more pairs</source>
        <translation>  et %1 paires de plus</translation>
    </message>
    <message>
        <source>the %1 reward: </source>
        <translation>la %1 récompense : </translation>
    </message>
    <message>
        <source>the %1 rewards: </source>
        <translation>les %1 récompenses : </translation>
    </message>
    <message>
        <source>bootstrapped value %1 steps on = %2</source>
        <translation>valeur d&apos;amorçage %1 pas plus loin = %2</translation>
    </message>
    <message>
        <source>no bootstrapped value: the episode ended within them</source>
        <translation>pas de valeur d&apos;amorçage : l&apos;épisode s&apos;est terminé avant</translation>
    </message>
    <message>
        <source>evaluation %1, sweep %2: the values moved by at most %3
(the arrows change only at an improvement)</source>
        <translation>évaluation %1, balayage %2 : les valeurs ont bougé d&apos;au plus %3
(les flèches ne changent qu&apos;à une amélioration)</translation>
    </message>
    <message>
        <source>improvement %1: no state changed its action: the policy is stable</source>
        <translation>amélioration %1 : aucun état n&apos;a changé d&apos;action : la politique est stable</translation>
    </message>
    <message>
        <source>improvement %1: %2 state changed its action</source>
        <translation>amélioration %1 : %2 état a changé d&apos;action</translation>
    </message>
    <message>
        <source>improvement %1: %2 states changed their action</source>
        <translation>amélioration %1 : %2 états ont changé d&apos;action</translation>
    </message>
    <message>
        <source>The learning rate must be above 0 and at most 1, not %1.</source>
        <translation>Le taux d&apos;apprentissage doit être supérieur à 0 et au plus 1, pas %1.</translation>
    </message>
    <message>
        <source>The discount must be from 0 to 1, not %1.</source>
        <translation>L&apos;actualisation doit aller de 0 à 1, pas %1.</translation>
    </message>
    <message>
        <source>The exploration epsilon must be from 0 to 1, not %1.</source>
        <translation>L&apos;epsilon d&apos;exploration doit aller de 0 à 1, pas %1.</translation>
    </message>
    <message>
        <source>The softmax temperature must be from 0.000001 to 1000000, not %1.</source>
        <translation>La température du softmax doit aller de 0.000001 à 1000000, pas %1.</translation>
    </message>
    <message>
        <source>The reward at the mouse must be from -1000000 to 1000000, not %1.</source>
        <translation>La récompense à la souris doit aller de -1000000 à 1000000, pas %1.</translation>
    </message>
    <message>
        <source>The reward per bump must be from -1000000 to 1000000, not %1.</source>
        <translation>La récompense par choc doit aller de -1000000 à 1000000, pas %1.</translation>
    </message>
    <message>
        <source>The reward per step must be from -1000000 to 1000000, not %1.</source>
        <translation>La récompense par pas doit aller de -1000000 à 1000000, pas %1.</translation>
    </message>
    <message>
        <source>The episodes per run must be from 1 to 10000000, not %1.</source>
        <translation>Les épisodes par série doivent aller de 1 à 10000000, pas %1.</translation>
    </message>
    <message>
        <source>The planning steps must be from 0 to 10000, not %1.</source>
        <translation>Les pas de planification doivent aller de 0 à 10000, pas %1.</translation>
    </message>
    <message>
        <source>The step limit per episode must be from 1 to 10000000000 (0: 10000 per cell), not %1.</source>
        <translation>La limite de pas par épisode doit aller de 1 à 10000000000 (0 : 10000 par case), pas %1.</translation>
    </message>
    <message>
        <source>The cap on episodes until learned must be from 1 to 10000000, not %1.</source>
        <translation>Le plafond d&apos;épisodes jusqu&apos;à l&apos;apprentissage doit aller de 1 à 10000000, pas %1.</translation>
    </message>
    <message>
        <source>The exploration untried walks by a learned model of the maze, which only Dyna-Q, Dyna-Q+ and prioritized sweeping keep, not %1.</source>
        <translation>L&apos;exploration « untried » suit un modèle appris du labyrinthe, que seuls Dyna-Q, Dyna-Q+ et le balayage prioritaire tiennent, pas %1.</translation>
    </message>
    <message>
        <source>The steps before bootstrapping must be from 1 to 1000, not %1.</source>
        <translation>Les pas avant l&apos;amorçage doivent aller de 1 à 1000, pas %1.</translation>
    </message>
    <message>
        <source>The trace decay lambda must be from 0 to 1, not %1.</source>
        <translation>La décroissance des traces lambda doit aller de 0 à 1, pas %1.</translation>
    </message>
    <message>
        <source>The exploration bonus kappa must be from 0 to 1000000, not %1.</source>
        <translation>Le bonus d&apos;exploration kappa doit aller de 0 à 1000000, pas %1.</translation>
    </message>
    <message>
        <source>The confidence bonus c must be from 0 to 1000000, not %1.</source>
        <translation>Le bonus de confiance c doit aller de 0 à 1000000, pas %1.</translation>
    </message>
    <message>
        <source>The initial weight must be from -1000000 to 1000000, not %1.</source>
        <translation>Le poids initial doit aller de -1000000 à 1000000, pas %1.</translation>
    </message>
    <message>
        <source>The exploration ucb chooses the actions a learner tries, and %1 plans on the known maze instead.</source>
        <translation>L&apos;exploration « ucb » choisit les actions qu&apos;un apprenant essaie, et %1 planifie plutôt sur le labyrinthe connu.</translation>
    </message>
    <message>
        <source>The exploration ucb chooses the actions a learner tries, and %1 tries them by its own softmax policy instead.</source>
        <translation>L&apos;exploration « ucb » choisit les actions qu&apos;un apprenant essaie, et %1 les essaie plutôt selon sa propre politique softmax.</translation>
    </message>
    <message>
        <source>The state values&apos; rate alpha_w must be above 0 and at most 1, not %1.</source>
        <translation>Le taux des valeurs d&apos;état alpha_w doit être supérieur à 0 et au plus 1, pas %1.</translation>
    </message>
    <message>
        <source>Exploring starts are Monte Carlo&apos;s way to try every pair, not %1&apos;s.</source>
        <translation>Les départs exploratoires sont la façon de Monte Carlo d&apos;essayer chaque paire, pas celle de %1.</translation>
    </message>
    <message>
        <source>Until learned judges the control a learner learns, and %1 evaluates a fixed policy instead.</source>
        <translation>« Jusqu&apos;à l&apos;apprentissage » juge le contrôle qu&apos;un apprenant apprend, et %1 évalue plutôt une politique fixe.</translation>
    </message>
    <message>
        <source>unknown learner &apos;%1&apos;: use q, sarsa, expected-sarsa, double-q, dyna-q, dyna-q-plus, sweep, plan, nstep-sarsa, nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, monte-carlo, policy-iteration, reinforce or actor-critic</source>
        <translation>apprenant inconnu « %1 » : utilisez q, sarsa, expected-sarsa, double-q, dyna-q, dyna-q-plus, sweep, plan, nstep-sarsa, nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, monte-carlo, policy-iteration, reinforce ou actor-critic</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <translation>« %1 » n&apos;est pas CLÉ=VALEUR</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; is given twice</source>
        <translation>la clé « %1 » est donnée deux fois</translation>
    </message>
    <message>
        <source>the value of &apos;%1&apos; must be a number, not &apos;%2&apos;</source>
        <translation>la valeur de « %1 » doit être un nombre, pas « %2 »</translation>
    </message>
    <message>
        <source>the value of &apos;%1&apos; must be a whole number, not &apos;%2&apos;</source>
        <translation>la valeur de « %1 » doit être un nombre entier, pas « %2 »</translation>
    </message>
    <message>
        <source>baseline must be on or off, not &apos;%1&apos;</source>
        <translation>baseline doit être on ou off, pas « %1 »</translation>
    </message>
    <message>
        <source>trace must be accumulating, replacing or dutch, not &apos;%1&apos;</source>
        <translation>trace doit être accumulating, replacing ou dutch, pas « %1 »</translation>
    </message>
    <message>
        <source>visit must be first or every, not &apos;%1&apos;</source>
        <translation>visit doit être first ou every, pas « %1 »</translation>
    </message>
    <message>
        <source>policy must be random or table, not &apos;%1&apos;</source>
        <translation>policy doit être random ou table, pas « %1 »</translation>
    </message>
    <message>
        <source>start must be cat or exploring, not &apos;%1&apos;</source>
        <translation>start doit être cat ou exploring, pas « %1 »</translation>
    </message>
    <message>
        <source>explore must be mixed, epsilon, softmax, untried or ucb, not &apos;%1&apos;</source>
        <translation>explore doit être mixed, epsilon, softmax, untried ou ucb, pas « %1 »</translation>
    </message>
    <message>
        <source>init must be table, zero or a number, not &apos;%1&apos;</source>
        <translation>init doit être table, zero ou un nombre, pas « %1 »</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;: use alpha, gamma, epsilon, temperature, explore, planning, goal, bump, step, episodes, limit, cap, init, n, lambda, trace, visit, start, kappa, c, alpha_w, baseline or policy</source>
        <translation>clé inconnue « %1 » : utilisez alpha, gamma, epsilon, temperature, explore, planning, goal, bump, step, episodes, limit, cap, init, n, lambda, trace, visit, start, kappa, c, alpha_w, baseline ou policy</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>ligne %1, colonne %2 : </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing; it must be %2</source>
        <translation>« %1 » manque ; ce doit être %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must be %2</source>
        <translation>« %1 » doit être %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must be a number</source>
        <translation>« %1 » doit être un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice in one object</source>
        <translation>« %1 » est donné deux fois dans un objet</translation>
    </message>
    <message>
        <source>a lesson file is one JSON object</source>
        <translation>un fichier de leçon est un objet JSON</translation>
    </message>
    <message>
        <source>&apos;format&apos; must be &quot;mazora-lesson&quot;</source>
        <translation>« format » doit être &quot;mazora-lesson&quot;</translation>
    </message>
    <message>
        <source>version %1 is not known; this program reads version %2</source>
        <translation>la version %1 est inconnue ; ce programme lit la version %2</translation>
    </message>
    <message>
        <source>the board&apos;s first row must be a text of one character per cell</source>
        <translation>la première rangée du plateau doit être un texte d&apos;un caractère par case</translation>
    </message>
    <message>
        <source>row %1 of the board must be a text of %2 characters, as the first row</source>
        <translation>la rangée %1 du plateau doit être un texte de %2 caractères, comme la première</translation>
    </message>
    <message>
        <source>row %1, cell %2 of the board: %3 is no cell; a cell is &apos;#&apos; wall, &apos;.&apos; empty, &apos;M&apos; mouse, &apos;C&apos; cat, &apos;X&apos; cliff, &apos;O&apos; hole or &apos;+&apos; reward cell</source>
        <translation>rangée %1, case %2 du plateau : %3 n&apos;est pas une case ; une case est &apos;#&apos; mur, &apos;.&apos; vide, &apos;M&apos; souris, &apos;C&apos; chat, &apos;X&apos; falaise, &apos;O&apos; trou ou &apos;+&apos; case de récompense</translation>
    </message>
    <message>
        <source>&apos;cellSize&apos; must be a whole number from 0 to %1</source>
        <translation>« cellSize » doit être un nombre entier de 0 à %1</translation>
    </message>
    <message>
        <source>&apos;wind&apos; has %1 columns; the board has %2</source>
        <translation>« wind » a %1 colonnes ; le plateau en a %2</translation>
    </message>
    <message>
        <source>the wind of column %1 must be 0, 1 or 2</source>
        <translation>le vent de la colonne %1 doit être 0, 1 ou 2</translation>
    </message>
    <message>
        <source>&apos;slip&apos; must be a chance from 0 to 1</source>
        <translation>« slip » doit être une probabilité de 0 à 1</translation>
    </message>
    <message>
        <source>&apos;moves&apos; must be 4 (Down, Left, Up, Right), 5 (those and Stop), 8 (those and the four diagonals) or 9 (king&apos;s moves and Stop)</source>
        <translation>« moves » doit être 4 (Bas, Gauche, Haut, Droite), 5 (celles-ci et Arrêt), 8 (celles-ci et les quatre diagonales) ou 9 (coups du roi et Arrêt)</translation>
    </message>
    <message>
        <source>&apos;starts&apos; must be &quot;drawn&quot; or &quot;random&quot;</source>
        <translation>« starts » doit être &quot;drawn&quot; ou &quot;random&quot;</translation>
    </message>
    <message>
        <source>&apos;learner&apos;: </source>
        <translation>« learner » : </translation>
    </message>
    <message>
        <source>a list of one row per cell</source>
        <translation>une liste d&apos;une rangée par case</translation>
    </message>
    <message>
        <source>a list of board changes</source>
        <translation>une liste de changements du plateau</translation>
    </message>
    <message>
        <source>an object with &quot;cells&quot;, &quot;cat&quot; and &quot;mouse&quot;</source>
        <translation>un objet avec &quot;cells&quot;, &quot;cat&quot; et &quot;mouse&quot;</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>a base64 text of the table&apos;s weights</source>
        <translation>un texte base64 des poids de la table</translation>
    </message>
    <message>
        <source>&quot;mazora-lesson&quot;</source>
        <translation>&quot;mazora-lesson&quot;</translation>
    </message>
    <message>
        <source>a list of text rows</source>
        <translation>une liste de rangées de texte</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>a list of reward cells</source>
        <translation>une liste de cases de récompense</translation>
    </message>
    <message>
        <source>a list of one number per column</source>
        <translation>une liste d&apos;un nombre par colonne</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>&quot;drawn&quot; or &quot;random&quot;</source>
        <translation>&quot;drawn&quot; ou &quot;random&quot;</translation>
    </message>
    <message>
        <source>a game&apos;s learner text such as &quot;q:alpha=0.05&quot;</source>
        <translation>un texte d&apos;apprenant de jeu tel que &quot;q:alpha=0.05&quot;</translation>
    </message>
    <message>
        <source>a learner SPEC such as &quot;sarsa&quot;</source>
        <translation>un texte d&apos;apprenant tel que &quot;sarsa&quot;</translation>
    </message>
    <message>
        <source>an object with &quot;cat&quot; and &quot;mouse&quot;</source>
        <translation>un objet avec &quot;cat&quot; et &quot;mouse&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has %2 rows; the board has %3 cells</source>
        <translation>« %1 » a %2 rangées ; le plateau a %3 cases</translation>
    </message>
    <message>
        <source>row %1 of &apos;%2&apos; must hold %3 numbers</source>
        <translation>la rangée %1 de « %2 » doit contenir %3 nombres</translation>
    </message>
    <message>
        <source>entry %1 of row %2 of &apos;%3&apos; must be a number</source>
        <translation>l&apos;entrée %1 de la rangée %2 de « %3 » doit être un nombre</translation>
    </message>
    <message>
        <source>&apos;changes&apos; holds at most %1 boards</source>
        <translation>« changes » contient au plus %1 plateaux</translation>
    </message>
    <message>
        <source>change %1 must be {&quot;afterSteps&quot;: steps, &quot;board&quot;: [rows]}</source>
        <translation>le changement %1 doit être {&quot;afterSteps&quot;: pas, &quot;board&quot;: [rangées]}</translation>
    </message>
    <message>
        <source>change %1 must come after 1 or more steps, later than the change before it</source>
        <translation>le changement %1 doit venir après 1 pas ou plus, plus tard que le changement précédent</translation>
    </message>
    <message>
        <source>change %1&apos;s board must have %2 rows, as the board</source>
        <translation>le plateau du changement %1 doit avoir %2 rangées, comme le plateau</translation>
    </message>
    <message>
        <source>change %1&apos;s row %2, cell %3: %4 is no cell</source>
        <translation>changement %1, rangée %2, case %3 : %4 n&apos;est pas une case</translation>
    </message>
    <message>
        <source>change %1&apos;s board must hold one mouse &apos;M&apos; and one cat &apos;C&apos;</source>
        <translation>le plateau du changement %1 doit contenir une souris &apos;M&apos; et un chat &apos;C&apos;</translation>
    </message>
    <message>
        <source>&apos;gameTables&apos; are the tables of a game; the lesson has no &quot;game&quot;: true</source>
        <translation>« gameTables » sont les tables d&apos;un jeu ; la leçon n&apos;a pas de &quot;game&quot;: true</translation>
    </message>
    <message>
        <source>&apos;gameTables&apos; are for %1 free cells; the board has %2</source>
        <translation>« gameTables » sont pour %1 cases libres ; le plateau en a %2</translation>
    </message>
    <message>
        <source>The mouse can escape for ever from here.</source>
        <translation>La souris peut s&apos;échapper pour toujours d&apos;ici.</translation>
    </message>
    <message>
        <source>The cat catches the mouse within %1 move.</source>
        <translation>Le chat attrape la souris en %1 coup au plus.</translation>
    </message>
    <message>
        <source>The cat catches the mouse within %1 moves.</source>
        <translation>Le chat attrape la souris en %1 coups au plus.</translation>
    </message>
    <message>
        <source>I/O error %1: %2</source>
        <translation>Erreur d&apos;E/S %1 : %2</translation>
    </message>
    <message>
        <source>Not a regular file but %1: it is left as it is.</source>
        <translation>Pas un fichier ordinaire mais %1 : il est laissé tel quel.</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>this is not a Mazora recording</source>
        <translation>ce n&apos;est pas un enregistrement Mazora</translation>
    </message>
    <message>
        <source>the recording is of version %1, which this program does not read</source>
        <translation>l&apos;enregistrement est de version %1, que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>State value</source>
        <translation>Valeur d’état</translation>
    </message>
    <message>
        <source>the recording&apos;s world does not read: </source>
        <translation>le monde de l&apos;enregistrement ne se lit pas : </translation>
    </message>
</context>
<context>
    <name>FieldReading</name>
    <message>
        <source>%1 is not a number: enter the %2 as a number.</source>
        <translation>%1 n&apos;est pas un nombre : saisissez %2 sous forme de nombre.</translation>
    </message>
    <message>
        <source>%1 is not a whole number: enter the %2 as a whole number.</source>
        <translation>%1 n&apos;est pas un nombre entier : saisissez %2 sous forme de nombre entier.</translation>
    </message>
    <message>
        <source>learning rate</source>
        <translation>le taux d&apos;apprentissage</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>l&apos;actualisation</translation>
    </message>
    <message>
        <source>epsilon</source>
        <translation>l&apos;epsilon</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>la température</translation>
    </message>
    <message>
        <source>reward at the mouse</source>
        <translation>la récompense à la souris</translation>
    </message>
    <message>
        <source>reward per bump</source>
        <translation>la récompense par choc</translation>
    </message>
    <message>
        <source>reward per step</source>
        <translation>la récompense par pas</translation>
    </message>
    <message>
        <source>episodes per run</source>
        <translation>les épisodes par série</translation>
    </message>
    <message>
        <source>planning steps</source>
        <translation>les pas de planification</translation>
    </message>
    <message>
        <source>step limit</source>
        <translation>la limite de pas</translation>
    </message>
    <message>
        <source>steps before bootstrapping</source>
        <translation>les pas avant l&apos;amorçage</translation>
    </message>
    <message>
        <source>trace decay</source>
        <translation>la décroissance des traces</translation>
    </message>
    <message>
        <source>exploration bonus</source>
        <translation>le bonus d&apos;exploration</translation>
    </message>
    <message>
        <source>cap on episodes</source>
        <translation>le plafond d&apos;épisodes</translation>
    </message>
    <message>
        <source>slip probability</source>
        <translation>la probabilité de glisser</translation>
    </message>
    <message>
        <source>cliff reward</source>
        <translation>la récompense de falaise</translation>
    </message>
    <message>
        <source>hole reward</source>
        <translation>la récompense de trou</translation>
    </message>
    <message>
        <source>confidence bonus</source>
        <translation>le bonus de confiance</translation>
    </message>
    <message>
        <source>initial weight</source>
        <translation>le poids initial</translation>
    </message>
    <message>
        <source>state values&apos; rate</source>
        <translation>le taux des valeurs d&apos;état</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Mazora recording (%1)</source>
        <translation>Enregistrement Mazora (%1)</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>Open the menus, then the arrow keys and Return</source>
        <translation>Ouvrir les menus, puis les flèches et Entrée</translation>
    </message>
    <message>
        <source>Zoom the board</source>
        <translation>Zoomer sur le plateau</translation>
    </message>
    <message>
        <source>Ctrl + wheel</source>
        <translation>Ctrl + molette</translation>
    </message>
    <message>
        <source>Close the learning curve or the comparison</source>
        <translation>Fermer la courbe d&apos;apprentissage ou la comparaison</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation>Le manuel n&apos;est pas installé : %1</translation>
    </message>
    <message>
        <source>Mazora manual</source>
        <translation>Manuel de Mazora</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>About Mazora</source>
        <translation>À propos de Mazora</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mazora %1&lt;/h3&gt;&lt;p&gt;Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse: reinforcement learning on a maze you drew.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://mazora.org&quot;&gt;https://mazora.org&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mazora %1&lt;/h3&gt;&lt;p&gt;Dessinez un labyrinthe, placez une souris et un chat, et regardez le chat apprendre à attraper la souris : l&apos;apprentissage par renforcement dans un labyrinthe que vous avez dessiné.&lt;/p&gt;&lt;p&gt;Sous licence GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://mazora.org&quot;&gt;https://mazora.org&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
</context>
<context>
    <name>ImageCanvas</name>
    <message>
        <source>There is not enough memory to draw the board of %1 x %2 pixels</source>
        <translation>La mémoire ne suffit pas pour dessiner le plateau de %1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>A picture of %1 x %2 pixels has more than the %3 rows or columns a PNG picture holds.</source>
        <translation>Une image de %1 x %2 pixels a plus que les %3 lignes ou colonnes qu&apos;une image PNG peut contenir.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG: %1.</source>
        <translation>L&apos;image n&apos;a pas pu être encodée en PNG : %1.</translation>
    </message>
</context>
<context>
    <name>LearnerPage</name>
    <message>
        <source>Learner</source>
        <translation>Apprenant</translation>
    </message>
    <message>
        <source>Learning rate</source>
        <translation>Taux d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Actualisation</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>Half greedy, half weighted by the row: the cat&apos;s own rules</source>
        <translation>Moitié glouton, moitié pondéré par la ligne : les règles propres du chat</translation>
    </message>
    <message>
        <source>Epsilon-greedy</source>
        <translation>Epsilon-glouton</translation>
    </message>
    <message>
        <source>Softmax</source>
        <translation>Softmax</translation>
    </message>
    <message>
        <source>Untried first</source>
        <translation>Non essayé d&apos;abord</translation>
    </message>
    <message>
        <source>The learned model&apos;s way to the nearest action not tried yet (Dyna-Q, prioritized sweeping)</source>
        <translation>Le chemin du modèle appris vers l&apos;action non essayée la plus proche (Dyna-Q, balayage prioritaire)</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Exploration</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Reward at the mouse</source>
        <translation>Récompense à la souris</translation>
    </message>
    <message>
        <source>Reward per bump</source>
        <translation>Récompense par choc</translation>
    </message>
    <message>
        <source>Reward per step</source>
        <translation>Récompense par pas</translation>
    </message>
    <message>
        <source>Episodes per run</source>
        <translation>Épisodes par série</translation>
    </message>
    <message>
        <source>Planning steps</source>
        <translation>Pas de planification</translation>
    </message>
    <message>
        <source>Step limit</source>
        <translation>Limite de pas</translation>
    </message>
    <message>
        <source>Steps after which an episode ends short of the mouse; 0: 10000 per cell of the board</source>
        <translation>Pas après lesquels un épisode s&apos;arrête avant la souris ; 0 : 10000 par case du plateau</translation>
    </message>
    <message>
        <source>The cat&apos;s table</source>
        <translation>La table du chat</translation>
    </message>
    <message>
        <source>All weights 0</source>
        <translation>Tous les poids à 0</translation>
    </message>
    <message>
        <source>Start from</source>
        <translation>Partir de</translation>
    </message>
    <message>
        <source>Steps before bootstrapping (n)</source>
        <translation>Pas avant l&apos;amorçage (n)</translation>
    </message>
    <message>
        <source>Trace decay (lambda)</source>
        <translation>Décroissance des traces (lambda)</translation>
    </message>
    <message>
        <source>Accumulating</source>
        <translation>Cumulatives</translation>
    </message>
    <message>
        <source>Replacing</source>
        <translation>Remplaçantes</translation>
    </message>
    <message>
        <source>Dutch (true online)</source>
        <translation>Hollandaises (true online)</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Première visite</translation>
    </message>
    <message>
        <source>Every visit</source>
        <translation>Chaque visite</translation>
    </message>
    <message>
        <source>Returns of</source>
        <translation>Retours de</translation>
    </message>
    <message>
        <source>At the cat&apos;s cell</source>
        <translation>Sur la case du chat</translation>
    </message>
    <message>
        <source>Exploring starts</source>
        <translation>Départs exploratoires</translation>
    </message>
    <message>
        <source>Episodes begin</source>
        <translation>Les épisodes commencent</translation>
    </message>
    <message>
        <source>Exploration bonus (kappa)</source>
        <translation>Bonus d&apos;exploration (kappa)</translation>
    </message>
    <message>
        <source>All weights at a value</source>
        <translation>Tous les poids à une valeur</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>The learned state value</source>
        <translation>La valeur d&apos;état apprise</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <source>Upper confidence (UCB)</source>
        <translation>Borne de confiance supérieure (UCB)</translation>
    </message>
    <message>
        <source>Confidence bonus (c)</source>
        <translation>Bonus de confiance (c)</translation>
    </message>
    <message>
        <source>State values&apos; rate (alpha_w)</source>
        <translation>Taux des valeurs d&apos;état (alpha_w)</translation>
    </message>
    <message>
        <source>The largest Q plus c·√(ln t / N(s, a)) over the run&apos;s counts, untried first</source>
        <translation>Le plus grand Q plus c·√(ln t / N(s, a)) sur les comptes de la session, les actions non essayées d&apos;abord</translation>
    </message>
    <message>
        <source>Until learned</source>
        <translation>Jusqu&apos;à l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Cap on episodes</source>
        <translation>Plafond d&apos;épisodes</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>LearningCurveWindow</name>
    <message>
        <source>Learning curve</source>
        <translation>Courbe d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Steps of each episode of the last Q-Learn run</source>
        <translation>Pas de chaque épisode du dernier apprentissage Q</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Shortest path</source>
        <translation>Chemin le plus court</translation>
    </message>
    <message>
        <source>Stopped at the step limit</source>
        <translation>Arrêté à la limite de pas</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Épisode</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>No Q-Learn run yet.</source>
        <translation>Pas encore d&apos;apprentissage Q.</translation>
    </message>
    <message>
        <source>%1 episodes</source>
        <translation>%1 épisodes</translation>
    </message>
    <message>
        <source>; shortest path %1 steps</source>
        <translation> ; chemin le plus court %1 pas</translation>
    </message>
    <message>
        <source>; %1 stopped at the step limit of %2</source>
        <translation> ; %1 arrêtés à la limite de %2 pas</translation>
    </message>
    <message>
        <source>Steps, %1</source>
        <translation>Pas, %1</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not encode the chart as PNG.</source>
        <translation>Le graphique n&apos;a pas pu être encodé en PNG.</translation>
    </message>
    <message>
        <source>A chart&apos;s picture is named .png or .svg, not %1.</source>
        <translation>L&apos;image d&apos;un graphique se nomme .png ou .svg, pas %1.</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Capture rate (%)</source>
        <translation>Taux de capture (%)</translation>
    </message>
    <message>
        <source>No capture</source>
        <translation>Pas de capture</translation>
    </message>
    <message>
        <source>Cat&apos;s moves</source>
        <translation>Coups du chat</translation>
    </message>
    <message>
        <source>%1 episodes of the game; the cat caught the mouse in %2 (%3%).</source>
        <translation>%1 épisodes du jeu ; le chat a attrapé la souris dans %2 (%3 %).</translation>
    </message>
    <message>
        <source>The cat&apos;s moves to the capture in each episode of the last game run</source>
        <translation>Les coups du chat jusqu&apos;à la capture dans chaque épisode de la dernière partie</translation>
    </message>
    <message>
        <source>Cat&apos;s moves, %1</source>
        <translation>Coups du chat, %1</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Train live</source>
        <translation>Entraîner en direct</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Step episode</source>
        <translation>Épisode entier</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>as fast as it can</source>
        <translation>aussi vite que possible</translation>
    </message>
    <message>
        <source>1 step/s</source>
        <translation>1 pas/s</translation>
    </message>
    <message>
        <source>%1 steps/s</source>
        <translation>%1 pas/s</translation>
    </message>
</context>
<context>
    <name>LiveTrainingControl</name>
    <message>
        <source>Live training</source>
        <translation>Entraînement en direct</translation>
    </message>
    <message>
        <source>Game episode %1, the cat&apos;s move %2; the cat caught the mouse in %3 of %4 episodes</source>
        <translation>Épisode de jeu %1, coup %2 du chat ; le chat a attrapé la souris dans %3 épisodes sur %4</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>%1: cat (%2, %3), mouse (%4, %5), %6: %7 → %8</source>
        <translation>%1 : chat (%2, %3), souris (%4, %5), %6 : %7 → %8</translation>
    </message>
    <message>
        <source>Cat&apos;s table</source>
        <translation>Table du chat</translation>
    </message>
    <message>
        <source>Mouse&apos;s table</source>
        <translation>Table de la souris</translation>
    </message>
    <message>
        <source>No update yet.</source>
        <translation>Aucune mise à jour pour l’instant.</translation>
    </message>
    <message>
        <source>Game episode %1, the cat&apos;s move %2; no episode has ended yet</source>
        <translation>Épisode de jeu %1, coup %2 du chat ; aucun épisode n&apos;est encore fini</translation>
    </message>
    <message>
        <source>The cat&apos;s move: %1, from (%2, %3) to (%4, %5).</source>
        <translation>Coup du chat : %1, de (%2, %3) à (%4, %5).</translation>
    </message>
    <message>
        <source>The mouse&apos;s move: %1, from (%2, %3) to (%4, %5).</source>
        <translation>Coup de la souris : %1, de (%2, %3) à (%4, %5).</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Exa&amp;mples</source>
        <translation>Exe&amp;mples</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enregi&amp;strer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export maze as...</source>
        <translation>Exporter &amp;le labyrinthe sous...</translation>
    </message>
    <message>
        <source>Export ima&amp;ge...</source>
        <translation>Exporter l&apos;ima&amp;ge...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Construire</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Mur</translation>
    </message>
    <message>
        <source>Robot&amp;1</source>
        <translation>Robot&amp;1</translation>
    </message>
    <message>
        <source>Robot&amp;2</source>
        <translation>Robot&amp;2</translation>
    </message>
    <message>
        <source>&amp;Cliff</source>
        <translation>&amp;Falaise</translation>
    </message>
    <message>
        <source>&amp;Hole</source>
        <translation>&amp;Trou</translation>
    </message>
    <message>
        <source>&amp;Reward cell</source>
        <translation>Case de &amp;récompense</translation>
    </message>
    <message>
        <source>W&amp;orld</source>
        <translation>M&amp;onde</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Ran&amp;dom maze</source>
        <translation>&amp;Labyrinthe aléatoire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>E&amp;nd</source>
        <translation>Termi&amp;ner</translation>
    </message>
    <message>
        <source>&amp;Refresh Image</source>
        <translation>&amp;Rafraîchir l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Reset positions</source>
        <translation>&amp;Réinitialiser les positions</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Show &amp;policy</source>
        <translation>Afficher la &amp;politique</translation>
    </message>
    <message>
        <source>Show &amp;traces</source>
        <translation>Afficher les &amp;traces</translation>
    </message>
    <message>
        <source>&amp;Learning curve</source>
        <translation>&amp;Courbe d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Z&amp;oom arrière</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Ajuster</translation>
    </message>
    <message>
        <source>L&amp;earner</source>
        <translation>Appr&amp;enant</translation>
    </message>
    <message>
        <source>&amp;Compare learners...</source>
        <translation>Comparer &amp;les apprenants...</translation>
    </message>
    <message>
        <source>Li&amp;ve training</source>
        <translation>Entraînement en &amp;direct</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Mazora</source>
        <translation>À propos de M&amp;azora</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>P&amp;resentation</source>
        <translation>P&amp;résentation</translation>
    </message>
    <message>
        <source>Open re&amp;cording...</source>
        <translation>Ouvrir &amp;un enregistrement...</translation>
    </message>
    <message>
        <source>Show policy of &amp;Mouse</source>
        <translation>Afficher la politique de la &amp;souris</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Mazora builder</source>
        <translation>Atelier Mazora</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Apprenant</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a maze file (.mzr) or lesson file (.mzl): use File/Import... for other mazes.</source>
        <translation>« %1 » n&apos;est pas un fichier de labyrinthe (.mzr) ni de leçon (.mzl) : utilisez Fichier/Importer... pour les autres labyrinthes.</translation>
    </message>
    <message>
        <source>Drop one maze file (.mzr), lesson file (.mzl) or recording (.mzrun) on the window to open it.</source>
        <translation>Déposez un fichier de labyrinthe (.mzr), de leçon (.mzl) ou un enregistrement (.mzrun) sur la fenêtre pour l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>MazeDocument</name>
    <message>
        <source>%1 stroke</source>
        <translation>%1 (trait)</translation>
    </message>
    <message>
        <source>%1 click</source>
        <translation>%1 (clic)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau labyrinthe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Random maze</source>
        <translation>Labyrinthe aléatoire</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>%1 (example)</source>
        <translation>%1 (exemple)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Chase</source>
        <translation>Poursuite</translation>
    </message>
    <message>
        <source>Reset positions</source>
        <translation>Réinitialiser les positions</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Without Stop</source>
        <translation>Sans arrêt</translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation>Q-Apprendre</translation>
    </message>
    <message>
        <source>Live training</source>
        <translation>Entraînement en direct</translation>
    </message>
    <message>
        <source>%1 (recording)</source>
        <translation>%1 (enregistrement)</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Lecture de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>MazeSaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Movement speed&lt;10000</source>
        <translation>Vitesse&lt;10000</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Smart cat</source>
        <translation>Chat IA</translation>
    </message>
    <message>
        <source>Smart mouse</source>
        <translation>Souris IA</translation>
    </message>
    <message>
        <source>Greed cat</source>
        <translation>Chat avide</translation>
    </message>
    <message>
        <source>Greed Mouse</source>
        <translation>Souris avide</translation>
    </message>
    <message>
        <source>Q tables</source>
        <translation>Tables Q</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Cacher</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation>Q-Apprendre</translation>
    </message>
    <message>
        <source>Without Stop</source>
        <translation>Sans arrêt</translation>
    </message>
    <message>
        <source>Reset Q table</source>
        <translation>Réinitialiser la table Q</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close options panel</source>
        <translation>Fermer les options</translation>
    </message>
</context>
<context>
    <name>PlacingModeView</name>
    <message>
        <source>Each click on a cell places or clears it; Build/End stops placing.</source>
        <translation>Chaque clic sur une case la place ou l&apos;efface ; Construire/Terminer arrête le placement.</translation>
    </message>
    <message>
        <source>Placing walls (Wall)</source>
        <translation>Placement de murs (Mur)</translation>
    </message>
    <message>
        <source>Placing the mouse (Robot1)</source>
        <translation>Placement de la souris (Robot1)</translation>
    </message>
    <message>
        <source>Placing the cat (Robot2)</source>
        <translation>Placement du chat (Robot2)</translation>
    </message>
    <message>
        <source>Placing cliffs (Cliff)</source>
        <translation>Placement de falaises (Falaise)</translation>
    </message>
    <message>
        <source>Placing holes (Hole)</source>
        <translation>Placement de trous (Trou)</translation>
    </message>
    <message>
        <source>Placing reward cells (Reward cell)</source>
        <translation>Placement de cases de récompense (Case de récompense)</translation>
    </message>
</context>
<context>
    <name>PresentationLayout</name>
    <message>
        <source>Learning curve</source>
        <translation>Courbe d&apos;apprentissage</translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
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
        <translation>Vider la liste</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse.</source>
        <translation>Dessinez un labyrinthe, placez une souris et un chat, et regardez le chat apprendre à attraper la souris.</translation>
    </message>
    <message>
        <source>New maze</source>
        <translation>Nouveau labyrinthe</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Three lessons</source>
        <translation>Trois leçons</translation>
    </message>
    <message>
        <source>Q-learning on a drawn maze: New maze, draw walls with Build/Wall, place the mouse (Build/Robot1) and the cat (Build/Robot2), press Q-Learn in Simulate/Options, then Start: the cat takes the way it learned.</source>
        <translation>Q-learning dans un labyrinthe dessiné : Nouveau labyrinthe, dessinez des murs avec Construire/Mur, placez la souris (Construire/Robot1) et le chat (Construire/Robot2), pressez Q-Apprendre dans Simulation/Options, puis Démarrer : le chat prend le chemin qu&apos;il a appris.</translation>
    </message>
    <message>
        <source>SARSA against Q-learning on the cliff: open Cliff walking and compare the two in View/Compare learners: SARSA learns the safe way along the top, Q-learning the way along the edge, and falls in while it explores.</source>
        <translation>SARSA contre Q-learning sur la falaise : ouvrez Cliff walking et comparez les deux dans Affichage/Comparer les apprenants : SARSA apprend le chemin sûr par le haut, Q-learning le chemin le long du bord, et y tombe en explorant.</translation>
    </message>
    <message>
        <source>Dyna in a changing world: open Blocking maze, choose Dyna-Q in View/Learner and train it live (View/Live training); move the wall while it trains and watch how soon the cat finds the new way.</source>
        <translation>Dyna dans un monde qui change : ouvrez Blocking maze, choisissez Dyna-Q dans Affichage/Apprenant et entraînez-le en direct (Affichage/Entraînement en direct) ; déplacez le mur pendant l&apos;entraînement et regardez en combien de temps le chat trouve le nouveau chemin.</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>No example mazes were found.</source>
        <translation>Aucun labyrinthe d&apos;exemple n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>None yet: the files you open or save are listed here.</source>
        <translation>Aucun pour l&apos;instant : les fichiers que vous ouvrez ou enregistrez sont listés ici.</translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TablesAndTraining</name>
    <message>
        <source>Q table</source>
        <translation>Table Q</translation>
    </message>
    <message>
        <source>Training cancelled after %1 of %2 episodes.</source>
        <translation>Entraînement annulé après %1 épisodes sur %2.</translation>
    </message>
    <message>
        <source>Self-play: the cat caught the mouse in %1 of %2 episodes (%3%).</source>
        <translation>Jeu contre soi-même : le chat a attrapé la souris dans %1 épisodes sur %2 (%3 %).</translation>
    </message>
    <message>
        <source>self-play, %1</source>
        <translation>jeu contre soi-même, %1</translation>
    </message>
</context>
<context>
    <name>TrainingProgress</name>
    <message>
        <source>Training the cat: episode %1 of %2</source>
        <translation>Entraînement du chat : épisode %1 sur %2</translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation>Q-Apprendre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Mazora builder</source>
        <translation>Atelier Mazora</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>%1 (%2, until learned)</source>
        <translation>%1 (%2, jusqu&apos;à l&apos;apprentissage)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Mouse&apos;s best weight</source>
        <translation>Meilleur poids de la souris</translation>
    </message>
    <message>
        <source>Cat&apos;s best weight</source>
        <translation>Meilleur poids du chat</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Cell (%1, %2), the cat&apos;s weights with the mouse on (%3, %4)</source>
        <translation>Case (%1, %2), les poids du chat avec la souris en (%3, %4)</translation>
    </message>
    <message>
        <source>Cell (%1, %2), the mouse&apos;s weights with the cat on (%3, %4)</source>
        <translation>Case (%1, %2), les poids de la souris avec le chat en (%3, %4)</translation>
    </message>
    <message>
        <source>Greedy choice: %1</source>
        <translation>Choix glouton : %1</translation>
    </message>
</context>
<context>
    <name>WorldPage</name>
    <message>
        <source>Slip probability</source>
        <translation>Probabilité de glisser</translation>
    </message>
    <message>
        <source>With this chance a move goes to one of the two directions at right angles (0 to 1; the frozen lake&apos;s is 0.6667)</source>
        <translation>Avec cette probabilité, un mouvement part dans l&apos;une des deux directions à angle droit (de 0 à 1 ; celle du lac gelé est 0.6667)</translation>
    </message>
    <message>
        <source>Cliff reward</source>
        <translation>Récompense de falaise</translation>
    </message>
    <message>
        <source>Reward for stepping into a cliff</source>
        <translation>Récompense pour un pas dans une falaise</translation>
    </message>
    <message>
        <source>Hole reward</source>
        <translation>Récompense de trou</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>4: Down, Left, Up, Right</source>
        <translation>4 : Bas, Gauche, Haut, Droite</translation>
    </message>
    <message>
        <source>5: those and Stop</source>
        <translation>5 : ceux-ci et Arrêt</translation>
    </message>
    <message>
        <source>8: king&apos;s moves</source>
        <translation>8 : coups du roi</translation>
    </message>
    <message>
        <source>9: king&apos;s moves and Stop</source>
        <translation>9 : coups du roi et Arrêt</translation>
    </message>
    <message>
        <source>The cat&apos;s actions: without Stop it is never tried, chosen or valued (a .mzr file keeps all five); king&apos;s moves add the four diagonals, which bump where they would cut a wall&apos;s corner, and need a lesson file (.mzl) for their table of nine columns</source>
        <translation>Les actions du chat : sans Arrêt, il n&apos;est jamais essayé, choisi ni évalué (un fichier .mzr garde les cinq) ; les coups du roi ajoutent les quatre diagonales, qui butent là où elles couperaient le coin d&apos;un mur, et demandent un fichier de leçon (.mzl) pour leur table de neuf colonnes</translation>
    </message>
    <message>
        <source>Stochastic wind</source>
        <translation>Vent aléatoire</translation>
    </message>
    <message>
        <source>In a column with wind, each push is drawn: the column&apos;s wind minus 1, as it is, or plus 1, each with chance 1/3</source>
        <translation>Dans une colonne avec du vent, chaque poussée est tirée : le vent de la colonne moins 1, tel quel ou plus 1, chacun avec la probabilité 1/3</translation>
    </message>
    <message>
        <source>Reward for falling into a hole</source>
        <translation>Récompense pour une chute dans un trou</translation>
    </message>
    <message>
        <source>Wind of each column, left to right (0, 1 or 2):</source>
        <translation>Vent de chaque colonne, de gauche à droite (0, 1 ou 2) :</translation>
    </message>
    <message>
        <source>One digit per column: after a move the cat is pushed up that many cells by the wind of the column it moved from. A digit typed replaces the one after the cursor.</source>
        <translation>Un chiffre par colonne : après un mouvement, le vent de la colonne d&apos;où vient le chat le pousse d&apos;autant de cases vers le haut. Un chiffre tapé remplace celui qui suit le curseur.</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>of %1: wind</source>
        <translation>sur %1 : vent</translation>
    </message>
    <message>
        <source>The slip probability must be from 0 to 1, not %1.</source>
        <translation>La probabilité de glisser doit être comprise entre 0 et 1, pas %1.</translation>
    </message>
</context>
</TS>
