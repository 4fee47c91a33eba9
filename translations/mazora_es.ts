<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardKeyboard</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>CompareChart</name>
    <message>
        <source>Reward per episode: mean of the runs, with its 95 % interval</source>
        <translation>Recompensa por episodio: media de las ejecuciones, con su intervalo del 95 %</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Episodio</translation>
    </message>
    <message>
        <source>Sum of rewards during the episode</source>
        <translation>Suma de recompensas durante el episodio</translation>
    </message>
    <message>
        <source>Steps per episode: mean of the runs, with its 95 % interval</source>
        <translation>Pasos por episodio: media de las ejecuciones, con su intervalo del 95 %</translation>
    </message>
    <message>
        <source>Steps (logarithmic)</source>
        <translation>Pasos (logarítmico)</translation>
    </message>
    <message>
        <source> (one episode, drawn across)</source>
        <translation> (un episodio, trazado a lo ancho)</translation>
    </message>
    <message>
        <source>shortest way (%1 steps)</source>
        <translation>camino más corto (%1 pasos)</translation>
    </message>
</context>
<context>
    <name>CompareLearnersWindow</name>
    <message>
        <source>Compare learners</source>
        <translation>Comparar aprendices</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Shared settings of the Learner page</source>
        <translation>Ajustes comunes de la página Aprendiz</translation>
    </message>
    <message>
        <source>Each learner&apos;s remembered settings</source>
        <translation>Los ajustes recordados de cada aprendiz</translation>
    </message>
    <message>
        <source>Runs of each (seeds 1..K)</source>
        <translation>Ejecuciones de cada uno (semillas 1..K)</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose the learners and press Compare. Each learner trains from the maze&apos;s cat and mouse under the settings above; the cat&apos;s table is not changed.</source>
        <translation>Elija los aprendices y pulse Comparar. Cada aprendiz entrena desde el gato y el ratón del laberinto con los ajustes de arriba; la tabla del gato no cambia.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Steps per episode</source>
        <translation>Pasos por episodio</translation>
    </message>
    <message>
        <source>Reward per episode</source>
        <translation>Recompensa por episodio</translation>
    </message>
    <message>
        <source>Smoothing window (episodes)</source>
        <translation>Ventana de suavizado (episodios)</translation>
    </message>
    <message>
        <source>Mean steps per episode</source>
        <translation>Pasos medios por episodio</translation>
    </message>
    <message>
        <source>Save PNG...</source>
        <translation>Guardar PNG...</translation>
    </message>
    <message>
        <source>Save SVG...</source>
        <translation>Guardar SVG...</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Guardar CSV...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>its own: %1</source>
        <translation>propios: %1</translation>
    </message>
    <message>
        <source>Every learner: %1 (from the Learner page, %2).</source>
        <translation>Cada aprendiz: %1 (de la página Aprendiz, %2).</translation>
    </message>
    <message>
        <source>Each learner with its own settings on the Learner page.</source>
        <translation>Cada aprendiz con sus propios ajustes de la página Aprendiz.</translation>
    </message>
    <message>
        <source>Choose at least one learner to compare.</source>
        <translation>Elija al menos un aprendiz para comparar.</translation>
    </message>
    <message>
        <source>Comparing %1 learners, %2 runs each...</source>
        <translation>Comparando %1 aprendices, %2 ejecuciones cada uno...</translation>
    </message>
    <message>
        <source>Comparison cancelled; the last chart stays.</source>
        <translation>Comparación cancelada; el último gráfico se mantiene.</translation>
    </message>
    <message>
        <source>Nothing compared.</source>
        <translation>No se comparó nada.</translation>
    </message>
    <message>
        <source>, each point the mean of the last %1 episodes</source>
        <translation>, cada punto la media de los últimos %1 episodios</translation>
    </message>
    <message>
        <source>%1 runs of each learner; shortest way %2 steps%3. %4</source>
        <translation>%1 ejecuciones de cada aprendiz; camino más corto %2 pasos%3. %4</translation>
    </message>
    <message>
        <source>There is no comparison to save yet.</source>
        <translation>Todavía no hay ninguna comparación que guardar.</translation>
    </message>
    <message>
        <source>Could not write %1: the chart could not be drawn.</source>
        <translation>No se pudo escribir %1: no se pudo dibujar el gráfico.</translation>
    </message>
    <message>
        <source>Save comparison</source>
        <translation>Guardar comparación</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Sweeping %1 over %2 values: %3 learners, %4 runs each...</source>
        <translation>Barrido de %1 sobre %2 valores: %3 aprendices, %4 ejecuciones cada uno...</translation>
    </message>
    <message>
        <source>Cumulative reward over %1 steps: %2 learners, %3 runs each...</source>
        <translation>Recompensa acumulada en %1 pasos: %2 aprendices, %3 ejecuciones cada uno...</translation>
    </message>
    <message>
        <source>Cumulative reward: mean of the runs, with its 95 % interval</source>
        <translation>Recompensa acumulada: media de las ejecuciones, con su intervalo del 95 %</translation>
    </message>
    <message>
        <source>Training step</source>
        <translation>Paso de entrenamiento</translation>
    </message>
    <message>
        <source>Sum of the rewards since the run&apos;s start</source>
        <translation>Suma de las recompensas desde el inicio de la ejecución</translation>
    </message>
    <message>
        <source>Reward per episode against %1: mean of the runs, with its 95 % interval</source>
        <translation>Recompensa por episodio según %1: media de las ejecuciones, con su intervalo del 95 %</translation>
    </message>
    <message>
        <source>Steps per episode against %1: mean of the runs, with its 95 % interval</source>
        <translation>Pasos por episodio según %1: media de las ejecuciones, con su intervalo del 95 %</translation>
    </message>
    <message>
        <source>Mean reward per episode of a run</source>
        <translation>Recompensa media por episodio de una ejecución</translation>
    </message>
    <message>
        <source>Mean steps per episode of a run</source>
        <translation>Pasos medios por episodio de una ejecución</translation>
    </message>
    <message>
        <source>over the first %1 episodes of each run</source>
        <translation>sobre los primeros %1 episodios de cada ejecución</translation>
    </message>
    <message>
        <source>over the last %1 episodes of each run</source>
        <translation>sobre los últimos %1 episodios de cada ejecución</translation>
    </message>
    <message>
        <source>over all the episodes of each run</source>
        <translation>sobre todos los episodios de cada ejecución</translation>
    </message>
    <message>
        <source>%1 runs of each learner at each of the %2 values of %3, %4. %5</source>
        <translation>%1 ejecuciones de cada aprendiz en cada uno de los %2 valores de %3, %4. %5</translation>
    </message>
    <message>
        <source>%1 runs of each learner, %2 training steps each. %3</source>
        <translation>%1 ejecuciones de cada aprendiz, %2 pasos de entrenamiento cada una. %3</translation>
    </message>
</context>
<context>
    <name>CompareStudyPart</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Learning curves (steps and reward per episode)</source>
        <translation>Curvas de aprendizaje (pasos y recompensa por episodio)</translation>
    </message>
    <message>
        <source>Parameter sweep</source>
        <translation>Barrido de parámetro</translation>
    </message>
    <message>
        <source>Cumulative reward</source>
        <translation>Recompensa acumulada</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>FROM:TO:STEP, or the values one by one: V1,V2,...</source>
        <translation>DESDE:HASTA:PASO, o los valores uno a uno: V1,V2,...</translation>
    </message>
    <message>
        <source>Steps per episode</source>
        <translation>Pasos por episodio</translation>
    </message>
    <message>
        <source>Reward per episode</source>
        <translation>Recompensa por episodio</translation>
    </message>
    <message>
        <source>over all episodes</source>
        <translation>sobre todos los episodios</translation>
    </message>
    <message>
        <source>over the first N (interim)</source>
        <translation>sobre los primeros N (intermedio)</translation>
    </message>
    <message>
        <source>over the last N (asymptotic)</source>
        <translation>sobre los últimos N (asintótico)</translation>
    </message>
    <message>
        <source>N = </source>
        <translation>N = </translation>
    </message>
    <message>
        <source>Training steps of each run</source>
        <translation>Pasos de entrenamiento de cada ejecución</translation>
    </message>
    <message>
        <source>alpha, the learning rate</source>
        <translation>alpha, la tasa de aprendizaje</translation>
    </message>
    <message>
        <source>gamma, the discount</source>
        <translation>gamma, el descuento</translation>
    </message>
    <message>
        <source>epsilon, the chance of a random action</source>
        <translation>epsilon, la probabilidad de una acción al azar</translation>
    </message>
    <message>
        <source>temperature, of softmax</source>
        <translation>temperature, de softmax</translation>
    </message>
    <message>
        <source>planning, updates per real step</source>
        <translation>planning, actualizaciones por paso real</translation>
    </message>
    <message>
        <source>n, the steps before bootstrapping</source>
        <translation>n, los pasos antes del bootstrapping</translation>
    </message>
    <message>
        <source>lambda, the trace decay</source>
        <translation>lambda, el decaimiento de la traza</translation>
    </message>
    <message>
        <source>kappa, Dyna-Q+&apos;s bonus</source>
        <translation>kappa, la bonificación de Dyna-Q+</translation>
    </message>
    <message>
        <source>c, the bonus of UCB</source>
        <translation>c, la bonificación de UCB</translation>
    </message>
    <message>
        <source>alpha_w, the state values&apos; rate</source>
        <translation>alpha_w, la tasa de los valores de estado</translation>
    </message>
    <message>
        <source>episodes, of each run</source>
        <translation>episodes, de cada ejecución</translation>
    </message>
    <message>
        <source>goal, the reward for the mouse</source>
        <translation>goal, la recompensa por el ratón</translation>
    </message>
    <message>
        <source>bump, the reward for a wall</source>
        <translation>bump, la recompensa por una pared</translation>
    </message>
    <message>
        <source>step, the reward for any other step</source>
        <translation>step, la recompensa por cualquier otro paso</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Select New in menu File</source>
        <translation>Elija Nuevo en el menú Archivo</translation>
    </message>
    <message>
        <source>Reset positions puts the mouse and the cat back where they stood when Start was pressed: start a chase first (Simulate/Start)</source>
        <translation>Restablecer posiciones devuelve el ratón y el gato adonde estaban al pulsar Iniciar: empiece antes una persecución (Simulación/Iniciar)</translation>
    </message>
    <message>
        <source>The mouse and the cat are back where they stood when Start was pressed</source>
        <translation>El ratón y el gato han vuelto adonde estaban al pulsar Iniciar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>use menu</source>
        <translation>use el menú</translation>
    </message>
    <message>
        <source>Mouse is Dead</source>
        <translation>El ratón ha muerto</translation>
    </message>
    <message>
        <source>Place the mouse (Build/Robot1) and the cat (Build/Robot2) on the maze</source>
        <translation>Coloque el ratón (Construir/Robot1) y el gato (Construir/Robot2) en el laberinto</translation>
    </message>
    <message>
        <source>Place the mouse on the maze with Build/Robot1</source>
        <translation>Coloque el ratón en el laberinto con Construir/Robot1</translation>
    </message>
    <message>
        <source>Place the cat on the maze with Build/Robot2</source>
        <translation>Coloque el gato en el laberinto con Construir/Robot2</translation>
    </message>
    <message>
        <source>Movement speed must be between 1 and 10000</source>
        <translation>La velocidad debe estar entre 1 y 10000</translation>
    </message>
    <message>
        <source>The robots&apos; places at Start are off this board</source>
        <translation>Las posiciones iniciales de los robots están fuera de este tablero</translation>
    </message>
    <message>
        <source>Creating an Mazora</source>
        <translation>Creando un laberinto</translation>
    </message>
    <message>
        <source>Enter value &lt;= 70 </source>
        <translation>Introduzca un valor &lt;= 70 </translation>
    </message>
    <message>
        <source>Enter value &lt;= 70</source>
        <translation>Introduzca un valor &lt;= 70</translation>
    </message>
    <message>
        <source>Enter value &gt; 7</source>
        <translation>Introduzca un valor &gt; 7</translation>
    </message>
    <message>
        <source>X grid size</source>
        <translation>Tamaño de la cuadrícula en X</translation>
    </message>
    <message>
        <source>Y grid size</source>
        <translation>Tamaño de la cuadrícula en Y</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamaño de celda</translation>
    </message>
    <message>
        <source>Are you sure what to erase mazora?</source>
        <translation>¿Seguro que quiere borrar todo el laberinto?</translation>
    </message>
    <message>
        <source>Mazora is clear</source>
        <translation>El laberinto está vacío</translation>
    </message>
    <message>
        <source>Fill the board with a random maze?</source>
        <translation>¿Llenar el tablero con un laberinto aleatorio?</translation>
    </message>
    <message>
        <source>There is no board to fill: create or open a maze first.</source>
        <translation>No hay tablero que llenar: cree o abra antes un laberinto.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create wall.</source>
        <translation>Pulse ahora el botón izquierdo sobre el lugar donde debe ir un muro.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create Robot 1.</source>
        <translation>Pulse ahora el botón izquierdo sobre el lugar donde debe ir el robot 1.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create Robot 2.</source>
        <translation>Pulse ahora el botón izquierdo sobre el lugar donde debe ir el robot 2.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create cliff.</source>
        <translation>Pulse ahora el botón izquierdo sobre el lugar donde debe ir un acantilado.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create hole.</source>
        <translation>Pulse ahora el botón izquierdo sobre el lugar donde debe ir un agujero.</translation>
    </message>
    <message>
        <source>Now press left mouse button over that place where should create reward cell.</source>
        <translation>Pulse ahora el botón izquierdo sobre el lugar donde debe ir una celda de recompensa.</translation>
    </message>
    <message>
        <source>Reward cell</source>
        <translation>Celda de recompensa</translation>
    </message>
    <message>
        <source>Reward for entering the cell:</source>
        <translation>Recompensa al entrar en la celda:</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation>Acantilado</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Agujero</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>|Cat - Blue|  |Mouse - Green|</source>
        <translation>|Gato - Azul|  |Ratón - Verde|</translation>
    </message>
    <message>
        <source>
|Cliff - Brown, white hatching|  |Hole - Grey, black pit|  |Reward cell - Gold, black plus|
|Wind - teal arrows pointing up in a column&apos;s top cell, one per cell of push|</source>
        <translation>
|Acantilado - Marrón, rayado blanco|  |Agujero - Gris, pozo negro|  |Celda de recompensa - Oro, cruz negra|
|Viento - flechas verdeazuladas hacia arriba en la celda superior de una columna, una por celda de empuje|</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Slip probability (0 to 1; the frozen lake&apos;s is 0.6667):</source>
        <translation>Probabilidad de resbalar (de 0 a 1; la del lago helado es 0.6667):</translation>
    </message>
    <message>
        <source>Reward for stepping into a cliff:</source>
        <translation>Recompensa por pisar un acantilado:</translation>
    </message>
    <message>
        <source>Reward for falling into a hole:</source>
        <translation>Recompensa por caer en un agujero:</translation>
    </message>
    <message>
        <source>Save both Q tables in the lesson file too?</source>
        <translation>¿Guardar también las dos tablas Q en el archivo de lección?</translation>
    </message>
    <message>
        <source>There is no maze to save: create one with File/New or open one first.</source>
        <translation>No hay laberinto que guardar: cree uno con Archivo/Nuevo o abra uno antes.</translation>
    </message>
    <message>
        <source>Import maze</source>
        <translation>Importar laberinto</translation>
    </message>
    <message>
        <source>Export maze as</source>
        <translation>Exportar laberinto como</translation>
    </message>
    <message>
        <source>There is no maze to export: create one with File/New or open one first.</source>
        <translation>No hay laberinto que exportar: cree uno con Archivo/Nuevo o abra uno antes.</translation>
    </message>
    <message>
        <source>There is no board to export: create a maze with File/New or open one first.</source>
        <translation>No hay tablero que exportar: cree un laberinto con Archivo/Nuevo o abra uno antes.</translation>
    </message>
    <message>
        <source>Export image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Cell size in pixels (1 to 255):</source>
        <translation>Tamaño de celda en píxeles (de 1 a 255):</translation>
    </message>
    <message>
        <source>PNG picture (*.png *.PNG);;SVG picture (*.svg *.SVG)</source>
        <translation>Imagen PNG (*.png *.PNG);;Imagen SVG (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Live training stopped</source>
        <translation>Entrenamiento en directo detenido</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División de coma flotante por cero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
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
        <translation>SARSA esperado</translation>
    </message>
    <message>
        <source>Double Q-learning</source>
        <translation>Doble Q-learning</translation>
    </message>
    <message>
        <source>Dyna-Q</source>
        <translation>Dyna-Q</translation>
    </message>
    <message>
        <source>Prioritized sweeping</source>
        <translation>Barrido priorizado</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>n-step SARSA</source>
        <translation>SARSA de n pasos</translation>
    </message>
    <message>
        <source>n-step Expected SARSA</source>
        <translation>SARSA esperado de n pasos</translation>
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
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>Dyna-Q+</source>
        <translation>Dyna-Q+</translation>
    </message>
    <message>
        <source>Policy iteration</source>
        <translation>Iteración de políticas</translation>
    </message>
    <message>
        <source>REINFORCE</source>
        <translation>REINFORCE</translation>
    </message>
    <message>
        <source>Actor-critic</source>
        <translation>Actor-crítico</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Abajo-izquierda</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Arriba-izquierda</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Arriba-derecha</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Abajo-derecha</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Abrir grabación</translation>
    </message>
    <message>
        <source>Wall at X= %1; Y= %2</source>
        <translation>Muro en X= %1; Y= %2</translation>
    </message>
    <message>
        <source>Distance=%1</source>
        <translation>Distancia=%1</translation>
    </message>
    <message>
        <source>A maze holds at most %1 cells; %2 x %3 has %4. Enter a smaller height.</source>
        <translation>Un laberinto tiene como máximo %1 celdas; %2 x %3 tiene %4. Introduzca una altura menor.</translation>
    </message>
    <message>
        <source>The cell size is a whole number from %1 to %2. Enter it again.</source>
        <translation>El tamaño de celda es un número entero de %1 a %2. Introdúzcalo de nuevo.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Saved %1 without the lesson world, which a .mzr file cannot hold</source>
        <translation>%1 guardado sin el mundo de la lección, que un archivo .mzr no puede contener</translation>
    </message>
    <message>
        <source>The cat has learned each cell&apos;s best choice; on a slippery floor its way may not arrive (shortest %1)</source>
        <translation>El gato ha aprendido la mejor elección de cada celda; en un suelo resbaladizo puede que su camino no llegue (el más corto: %1)</translation>
    </message>
    <message>
        <source>On a slippery floor no way is sure (shortest %1): %2 to learn each cell&apos;s best choice</source>
        <translation>En un suelo resbaladizo ningún camino es seguro (el más corto: %1): %2 para aprender la mejor elección de cada celda</translation>
    </message>
    <message>
        <source>The cat does not reach the mouse yet (shortest %1): train again or %2</source>
        <translation>El gato aún no alcanza al ratón (el más corto: %1): entrene de nuevo o %2</translation>
    </message>
    <message>
        <source>tick Until learned</source>
        <translation>marque «Hasta aprender»</translation>
    </message>
    <message>
        <source>raise the cap</source>
        <translation>suba el tope de episodios</translation>
    </message>
    <message>
        <source>The cat reaches the mouse in %1 step (shortest %2)</source>
        <translation>El gato alcanza al ratón en %1 paso (el más corto: %2)</translation>
    </message>
    <message>
        <source>The cat reaches the mouse in %1 steps (shortest %2)</source>
        <translation>El gato alcanza al ratón en %1 pasos (el más corto: %2)</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled on a longer, safer way; for the shortest, lower epsilon or train Q-learning</source>
        <translation>, su camino en %1 de los últimos %2 episodios: %3 se quedó en uno más largo y seguro; para el más corto, baje épsilon o use Q-learning</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled without learning every cell&apos;s best choice; for those, lower epsilon or the learning rate</source>
        <translation>, su camino en %1 de los últimos %2 episodios: %3 se quedó sin la mejor elección de cada celda; baje épsilon o la tasa de aprendizaje</translation>
    </message>
    <message>
        <source>: %1 learns the way it walks while it explores, and may settle on a longer, safer way</source>
        <translation>: %1 aprende el camino que recorre mientras explora, y puede fijarse en un camino más largo y seguro</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweep and %2 improvement</source>
        <translation>; la iteración de políticas necesitó %1 barrido y %2 mejora</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweep and %2 improvements</source>
        <translation>; la iteración de políticas necesitó %1 barrido y %2 mejoras</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweeps and %2 improvement</source>
        <translation>; la iteración de políticas necesitó %1 barridos y %2 mejora</translation>
    </message>
    <message>
        <source>; policy iteration took %1 sweeps and %2 improvements</source>
        <translation>; la iteración de políticas necesitó %1 barridos y %2 mejoras</translation>
    </message>
    <message>
        <source>Training cancelled after %1 of %2 episodes</source>
        <translation>Entrenamiento cancelado tras %1 de %2 episodios</translation>
    </message>
    <message>
        <source>%1 of %2 episodes ended at the step limit of %3 steps before the cat reached the mouse.</source>
        <translation>%1 de %2 episodios terminaron en el límite de %3 pasos antes de que el gato alcanzara al ratón.</translation>
    </message>
    <message>
        <source>Live training finished after %1 episodes</source>
        <translation>Entrenamiento en directo terminado tras %1 episodios</translation>
    </message>
    <message>
        <source>Episode %1 of %2, step %3</source>
        <translation>Episodio %1 de %2, paso %3</translation>
    </message>
    <message>
        <source>, last step %1</source>
        <translation>, último paso %1</translation>
    </message>
    <message>
        <source>greedy</source>
        <translation>codicioso</translation>
    </message>
    <message>
        <source>explored</source>
        <translation>exploratorio</translation>
    </message>
    <message>
        <source>Playing %1: episode %2, step %3 (%4 of %5)</source>
        <translation>Reproduciendo %1: episodio %2, paso %3 (%4 de %5)</translation>
    </message>
    <message>
        <source>Played %1: %2 step, %3 episode finished</source>
        <translation>%1 reproducido: %2 paso, %3 episodio terminado</translation>
    </message>
    <message>
        <source>Played %1: %2 step, %3 episodes finished</source>
        <translation>%1 reproducido: %2 paso, %3 episodios terminados</translation>
    </message>
    <message>
        <source>Played %1: %2 steps, %3 episode finished</source>
        <translation>%1 reproducido: %2 pasos, %3 episodio terminado</translation>
    </message>
    <message>
        <source>Played %1: %2 steps, %3 episodes finished</source>
        <translation>%1 reproducido: %2 pasos, %3 episodios terminados</translation>
    </message>
    <message>
        <source>; the recording was cut at its bound, %1 step after it is not in it</source>
        <translation>; la grabación se cortó en su límite, %1 paso posterior no está en ella</translation>
    </message>
    <message>
        <source>; the recording was cut at its bound, %1 steps after it are not in it</source>
        <translation>; la grabación se cortó en su límite, %1 pasos posteriores no están en ella</translation>
    </message>
    <message>
        <source>Q-Learn needs a maze of 1 to 3500 cells.</source>
        <translation>«Q-Aprender» necesita un laberinto de 1 a 3500 celdas.</translation>
    </message>
    <message>
        <source>Q-Learn needs a mouse and a cat on the maze.</source>
        <translation>«Q-Aprender» necesita un ratón y un gato en el laberinto.</translation>
    </message>
    <message>
        <source>Train live needs a maze of 1 to 3500 cells.</source>
        <translation>«Entrenar en directo» necesita un laberinto de 1 a 3500 celdas.</translation>
    </message>
    <message>
        <source>Train live needs a mouse and a cat on the maze.</source>
        <translation>«Entrenar en directo» necesita un ratón y un gato en el laberinto.</translation>
    </message>
    <message>
        <source>Play recording needs a maze of 1 to 3500 cells.</source>
        <translation>«Reproducir grabación» necesita un laberinto de 1 a 3500 celdas.</translation>
    </message>
    <message>
        <source>Play recording needs a mouse and a cat on the maze.</source>
        <translation>«Reproducir grabación» necesita un ratón y un gato en el laberinto.</translation>
    </message>
    <message>
        <source>Compare needs a maze of 1 to 3500 cells.</source>
        <translation>«Comparar» necesita un laberinto de 1 a 3500 celdas.</translation>
    </message>
    <message>
        <source>Compare needs a mouse and a cat on the maze.</source>
        <translation>«Comparar» necesita un ratón y un gato en el laberinto.</translation>
    </message>
    <message>
        <source>The cat cannot reach the mouse through the walls: nothing was learned.</source>
        <translation>El gato no puede alcanzar al ratón a través de los muros: no se aprendió nada.</translation>
    </message>
    <message>
        <source>The cat cannot reach the mouse in this world, whatever it does (the wind, cliffs or holes are in the way): nothing was learned.</source>
        <translation>El gato no puede alcanzar al ratón en este mundo, haga lo que haga (el viento, los acantilados o los agujeros lo impiden): no se aprendió nada.</translation>
    </message>
    <message>
        <source>This comparison would keep %1 episodes in memory (every run&apos;s, and the means), more than the %2 it can hold: choose fewer runs or fewer episodes per run (or a lower cap until learned).</source>
        <translation>Esta comparación guardaría %1 episodios en memoria (los de cada ejecución y las medias), más que los %2 que puede contener: elija menos ejecuciones o menos episodios por ejecución (o un tope menor hasta aprender).</translation>
    </message>
    <message>
        <source>Best weight</source>
        <translation>Mejor peso</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número de coma flotante válido</translation>
    </message>
    <message>
        <source>The cell size is a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>El tamaño de celda es un número entero de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>The wind is %1 numbers, one per column, each 0, 1 or 2: &apos;%2&apos; is not.</source>
        <translation>El viento son %1 números, uno por columna, cada uno 0, 1 o 2: «%2» no lo es.</translation>
    </message>
    <message>
        <source>No step yet.</source>
        <translation>Todavía ningún paso.</translation>
    </message>
    <message>
        <source>Episode %1, step %2</source>
        <translation>Episodio %1, paso %2</translation>
    </message>
    <message>
        <source> (the episode&apos;s last)</source>
        <translation> (el último del episodio)</translation>
    </message>
    <message>
        <source>a = %1, %2</source>
        <translation>a = %1, %2</translation>
    </message>
    <message>
        <source>, the mouse</source>
        <translation>, el ratón</translation>
    </message>
    <message>
        <source>a&apos; = %1, chosen for the next step</source>
        <translation>a&apos; = %1, elegida para el paso siguiente</translation>
    </message>
    <message>
        <source>No update: %1 learns nothing from its steps.</source>
        <translation>Sin actualización: %1 no aprende nada de sus pasos.</translation>
    </message>
    <message>
        <source>updated: %1(%2, %3)</source>
        <translation>actualizado: %1(%2, %3)</translation>
    </message>
    <message>
        <source>old %1(s, a) = %2</source>
        <translation>antiguo %1(s, a) = %2</translation>
    </message>
    <message>
        <source>target = %1</source>
        <translation>objetivo = %1</translation>
    </message>
    <message>
        <source>new %1(s, a) = old + α·(target − old), α = %2</source>
        <translation>nuevo %1(s, a) = antiguo + α·(objetivo − antiguo), α = %2</translation>
    </message>
    <message>
        <source>(the table holds the mean of the two tables)</source>
        <translation>(la tabla guarda la media de las dos tablas)</translation>
    </message>
    <message>
        <source>planning: put off while the cat tries new moves</source>
        <translation>planificación: aplazada mientras el gato prueba movimientos nuevos</translation>
    </message>
    <message>
        <source>(reaching the mouse works the values out at once)</source>
        <translation>(alcanzar al ratón calcula los valores de una vez)</translation>
    </message>
    <message>
        <source>planning updates: %1</source>
        <translation>actualizaciones de planificación: %1</translation>
    </message>
    <message>
        <source>and %1 more pairs moved in this step</source>
        <translation>y %1 pares más cambiados en este paso</translation>
    </message>
    <message>
        <source>No table was watched: the recording holds no values.</source>
        <translation>No se observó ninguna tabla: la grabación no contiene valores.</translation>
    </message>
    <message>
        <source>old Q(s, a) = %1 (recorded)</source>
        <translation>antiguo Q(s, a) = %1 (grabado)</translation>
    </message>
    <message>
        <source>new Q(s, a) = %1 (recorded)</source>
        <translation>nuevo Q(s, a) = %1 (grabado)</translation>
    </message>
    <message>
        <source>Q(s, a) unchanged = %1</source>
        <translation>Q(s, a) sin cambios = %1</translation>
    </message>
    <message>
        <source>The learner changed no value after this step.</source>
        <translation>El aprendiz no cambió ningún valor tras este paso.</translation>
    </message>
    <message>
        <source>other values changed: %1</source>
        <translation>otros valores cambiados: %1</translation>
    </message>
    <message>
        <source>  ... (%1 more)</source>
        <translation>  ... (%1 más)</translation>
    </message>
    <message>
        <source>  Q(%1, %2): %3 → %4</source>
        <translation>  Q(%1, %2): %3 → %4</translation>
    </message>
    <message>
        <source>TD(0) prediction</source>
        <translation>Predicción TD(0)</translation>
    </message>
    <message>
        <source>Monte Carlo prediction</source>
        <translation>Predicción de Montecarlo</translation>
    </message>
    <message>
        <source>The cat&apos;s table holds the values of the random policy, each in every column of its row; its greedy walk is not what was learned</source>
        <translation>La tabla del gato guarda los valores de la política aleatoria, cada uno en todas las columnas de su fila; su camino codicioso no es lo aprendido</translation>
    </message>
    <message>
        <source>Wind of each column, left to right (0, 1 or 2; %1 numbers):</source>
        <translation>Viento de cada columna, de izquierda a derecha (0, 1 o 2; %1 números):</translation>
    </message>
    <message>
        <source>A game holds at most 1000 free cells (a million joint states); this board has more.</source>
        <translation>Un juego admite como máximo 1000 casillas libres (un millón de estados conjuntos); este tablero tiene más.</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled on a longer, safer way; for the shortest, train Q-learning</source>
        <translation>, su camino en %1 de los últimos %2 episodios: %3 se quedó en uno más largo y seguro; para el más corto, use Q-learning</translation>
    </message>
    <message>
        <source>, its way after %1 of the last %2 episodes: %3 has settled without learning every cell&apos;s best choice; for those, lower the learning rate</source>
        <translation>, su camino en %1 de los últimos %2 episodios: %3 se quedó sin aprender la mejor elección de cada celda; para eso, baje la tasa de aprendizaje</translation>
    </message>
    <message>
        <source>No update yet: %1 updates the episode&apos;s pairs at its end.</source>
        <translation>Aún sin actualización: %1 actualiza los pares del episodio al final de este.</translation>
    </message>
    <message>
        <source>No update yet: %1 updates a pair once %2 steps after it are known.</source>
        <translation>Aún sin actualización: %1 actualiza un par cuando se conocen los %2 pasos que le siguen.</translation>
    </message>
    <message>
        <source>The episode&apos;s returns, from its end back (every visit),
averaged: Q = old + (G − old)/N</source>
        <translation>Los retornos del episodio, desde su final hacia atrás (cada visita),
promediados: Q = antiguo + (G − antiguo)/N</translation>
    </message>
    <message>
        <source>The episode&apos;s returns, from its end back (first visit),
averaged: Q = old + (G − old)/N</source>
        <translation>Los retornos del episodio, desde su final hacia atrás (primera visita),
promediados: Q = antiguo + (G − antiguo)/N</translation>
    </message>
    <message>
        <source>  Q(%1, %2): G = %3, N = %4, %5 → %6</source>
        <translation>  Q(%1, %2): G = %3, N = %4, %5 → %6</translation>
    </message>
    <message>
        <source>  and %1 more pair</source>
        <translation>  y %1 par más</translation>
    </message>
    <message>
        <source>  and %1 more pairs</source>
        <translation>  y %1 pares más</translation>
    </message>
    <message>
        <source>the %1 reward: </source>
        <translation>la %1 recompensa: </translation>
    </message>
    <message>
        <source>the %1 rewards: </source>
        <translation>las %1 recompensas: </translation>
    </message>
    <message>
        <source>bootstrapped value %1 steps on = %2</source>
        <translation>valor de bootstrapping %1 pasos después = %2</translation>
    </message>
    <message>
        <source>no bootstrapped value: the episode ended within them</source>
        <translation>sin valor de bootstrapping: el episodio terminó dentro de ellos</translation>
    </message>
    <message>
        <source>evaluation %1, sweep %2: the values moved by at most %3
(the arrows change only at an improvement)</source>
        <translation>evaluación %1, barrido %2: los valores cambiaron como mucho %3
(las flechas solo cambian en una mejora)</translation>
    </message>
    <message>
        <source>improvement %1: no state changed its action: the policy is stable</source>
        <translation>mejora %1: ningún estado cambió su acción: la política es estable</translation>
    </message>
    <message>
        <source>improvement %1: %2 state changed its action</source>
        <translation>mejora %1: %2 estado cambió su acción</translation>
    </message>
    <message>
        <source>improvement %1: %2 states changed their action</source>
        <translation>mejora %1: %2 estados cambiaron su acción</translation>
    </message>
    <message>
        <source>The learning rate must be above 0 and at most 1, not %1.</source>
        <translation>La tasa de aprendizaje debe ser mayor que 0 y como mucho 1, no %1.</translation>
    </message>
    <message>
        <source>The discount must be from 0 to 1, not %1.</source>
        <translation>El descuento debe ir de 0 a 1, no %1.</translation>
    </message>
    <message>
        <source>The exploration epsilon must be from 0 to 1, not %1.</source>
        <translation>El epsilon de exploración debe ir de 0 a 1, no %1.</translation>
    </message>
    <message>
        <source>The softmax temperature must be from 0.000001 to 1000000, not %1.</source>
        <translation>La temperatura del softmax debe ir de 0.000001 a 1000000, no %1.</translation>
    </message>
    <message>
        <source>The reward at the mouse must be from -1000000 to 1000000, not %1.</source>
        <translation>La recompensa en el ratón debe ir de -1000000 a 1000000, no %1.</translation>
    </message>
    <message>
        <source>The reward per bump must be from -1000000 to 1000000, not %1.</source>
        <translation>La recompensa por choque debe ir de -1000000 a 1000000, no %1.</translation>
    </message>
    <message>
        <source>The reward per step must be from -1000000 to 1000000, not %1.</source>
        <translation>La recompensa por paso debe ir de -1000000 a 1000000, no %1.</translation>
    </message>
    <message>
        <source>The episodes per run must be from 1 to 10000000, not %1.</source>
        <translation>Los episodios por ejecución deben ir de 1 a 10000000, no %1.</translation>
    </message>
    <message>
        <source>The planning steps must be from 0 to 10000, not %1.</source>
        <translation>Los pasos de planificación deben ir de 0 a 10000, no %1.</translation>
    </message>
    <message>
        <source>The step limit per episode must be from 1 to 10000000000 (0: 10000 per cell), not %1.</source>
        <translation>El límite de pasos por episodio debe ir de 1 a 10000000000 (0: 10000 por celda), no %1.</translation>
    </message>
    <message>
        <source>The cap on episodes until learned must be from 1 to 10000000, not %1.</source>
        <translation>El tope de episodios hasta aprender debe ir de 1 a 10000000, no %1.</translation>
    </message>
    <message>
        <source>The exploration untried walks by a learned model of the maze, which only Dyna-Q, Dyna-Q+ and prioritized sweeping keep, not %1.</source>
        <translation>La exploración «untried» sigue un modelo aprendido del laberinto, que solo llevan Dyna-Q, Dyna-Q+ y el barrido priorizado, no %1.</translation>
    </message>
    <message>
        <source>The steps before bootstrapping must be from 1 to 1000, not %1.</source>
        <translation>Los pasos antes del bootstrapping deben ir de 1 a 1000, no %1.</translation>
    </message>
    <message>
        <source>The trace decay lambda must be from 0 to 1, not %1.</source>
        <translation>El decaimiento de trazas lambda debe ir de 0 a 1, no %1.</translation>
    </message>
    <message>
        <source>The exploration bonus kappa must be from 0 to 1000000, not %1.</source>
        <translation>La bonificación de exploración kappa debe ir de 0 a 1000000, no %1.</translation>
    </message>
    <message>
        <source>The confidence bonus c must be from 0 to 1000000, not %1.</source>
        <translation>La bonificación de confianza c debe ir de 0 a 1000000, no %1.</translation>
    </message>
    <message>
        <source>The initial weight must be from -1000000 to 1000000, not %1.</source>
        <translation>El peso inicial debe ir de -1000000 a 1000000, no %1.</translation>
    </message>
    <message>
        <source>The exploration ucb chooses the actions a learner tries, and %1 plans on the known maze instead.</source>
        <translation>La exploración «ucb» elige las acciones que prueba un aprendiz, y %1 planifica en cambio sobre el laberinto conocido.</translation>
    </message>
    <message>
        <source>The exploration ucb chooses the actions a learner tries, and %1 tries them by its own softmax policy instead.</source>
        <translation>La exploración «ucb» elige las acciones que prueba un aprendiz, y %1 las prueba en cambio según su propia política softmax.</translation>
    </message>
    <message>
        <source>The state values&apos; rate alpha_w must be above 0 and at most 1, not %1.</source>
        <translation>La tasa de los valores de estado alpha_w debe ser mayor que 0 y como mucho 1, no %1.</translation>
    </message>
    <message>
        <source>Exploring starts are Monte Carlo&apos;s way to try every pair, not %1&apos;s.</source>
        <translation>Los inicios exploratorios son la forma de Monte Carlo de probar cada par, no la de %1.</translation>
    </message>
    <message>
        <source>Until learned judges the control a learner learns, and %1 evaluates a fixed policy instead.</source>
        <translation>«Hasta aprender» juzga el control que aprende un aprendiz, y %1 evalúa en cambio una política fija.</translation>
    </message>
    <message>
        <source>unknown learner &apos;%1&apos;: use q, sarsa, expected-sarsa, double-q, dyna-q, dyna-q-plus, sweep, plan, nstep-sarsa, nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, monte-carlo, policy-iteration, reinforce or actor-critic</source>
        <translation>aprendiz desconocido «%1»: use q, sarsa, expected-sarsa, double-q, dyna-q, dyna-q-plus, sweep, plan, nstep-sarsa, nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, monte-carlo, policy-iteration, reinforce o actor-critic</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <translation>«%1» no es CLAVE=VALOR</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; is given twice</source>
        <translation>la clave «%1» aparece dos veces</translation>
    </message>
    <message>
        <source>the value of &apos;%1&apos; must be a number, not &apos;%2&apos;</source>
        <translation>el valor de «%1» debe ser un número, no «%2»</translation>
    </message>
    <message>
        <source>the value of &apos;%1&apos; must be a whole number, not &apos;%2&apos;</source>
        <translation>el valor de «%1» debe ser un número entero, no «%2»</translation>
    </message>
    <message>
        <source>baseline must be on or off, not &apos;%1&apos;</source>
        <translation>baseline debe ser on u off, no «%1»</translation>
    </message>
    <message>
        <source>trace must be accumulating, replacing or dutch, not &apos;%1&apos;</source>
        <translation>trace debe ser accumulating, replacing o dutch, no «%1»</translation>
    </message>
    <message>
        <source>visit must be first or every, not &apos;%1&apos;</source>
        <translation>visit debe ser first o every, no «%1»</translation>
    </message>
    <message>
        <source>policy must be random or table, not &apos;%1&apos;</source>
        <translation>policy debe ser random o table, no «%1»</translation>
    </message>
    <message>
        <source>start must be cat or exploring, not &apos;%1&apos;</source>
        <translation>start debe ser cat o exploring, no «%1»</translation>
    </message>
    <message>
        <source>explore must be mixed, epsilon, softmax, untried or ucb, not &apos;%1&apos;</source>
        <translation>explore debe ser mixed, epsilon, softmax, untried o ucb, no «%1»</translation>
    </message>
    <message>
        <source>init must be table, zero or a number, not &apos;%1&apos;</source>
        <translation>init debe ser table, zero o un número, no «%1»</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;: use alpha, gamma, epsilon, temperature, explore, planning, goal, bump, step, episodes, limit, cap, init, n, lambda, trace, visit, start, kappa, c, alpha_w, baseline or policy</source>
        <translation>clave desconocida «%1»: use alpha, gamma, epsilon, temperature, explore, planning, goal, bump, step, episodes, limit, cap, init, n, lambda, trace, visit, start, kappa, c, alpha_w, baseline o policy</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>línea %1, columna %2: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing; it must be %2</source>
        <translation>falta «%1»; debe ser %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must be %2</source>
        <translation>«%1» debe ser %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must be a number</source>
        <translation>«%1» debe ser un número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice in one object</source>
        <translation>«%1» aparece dos veces en un objeto</translation>
    </message>
    <message>
        <source>a lesson file is one JSON object</source>
        <translation>un archivo de lección es un objeto JSON</translation>
    </message>
    <message>
        <source>&apos;format&apos; must be &quot;mazora-lesson&quot;</source>
        <translation>«format» debe ser &quot;mazora-lesson&quot;</translation>
    </message>
    <message>
        <source>version %1 is not known; this program reads version %2</source>
        <translation>la versión %1 es desconocida; este programa lee la versión %2</translation>
    </message>
    <message>
        <source>the board&apos;s first row must be a text of one character per cell</source>
        <translation>la primera fila del tablero debe ser un texto de un carácter por celda</translation>
    </message>
    <message>
        <source>row %1 of the board must be a text of %2 characters, as the first row</source>
        <translation>la fila %1 del tablero debe ser un texto de %2 caracteres, como la primera</translation>
    </message>
    <message>
        <source>row %1, cell %2 of the board: %3 is no cell; a cell is &apos;#&apos; wall, &apos;.&apos; empty, &apos;M&apos; mouse, &apos;C&apos; cat, &apos;X&apos; cliff, &apos;O&apos; hole or &apos;+&apos; reward cell</source>
        <translation>fila %1, celda %2 del tablero: %3 no es una celda; una celda es &apos;#&apos; muro, &apos;.&apos; vacía, &apos;M&apos; ratón, &apos;C&apos; gato, &apos;X&apos; acantilado, &apos;O&apos; agujero o &apos;+&apos; celda de recompensa</translation>
    </message>
    <message>
        <source>&apos;cellSize&apos; must be a whole number from 0 to %1</source>
        <translation>«cellSize» debe ser un número entero de 0 a %1</translation>
    </message>
    <message>
        <source>&apos;wind&apos; has %1 columns; the board has %2</source>
        <translation>«wind» tiene %1 columnas; el tablero tiene %2</translation>
    </message>
    <message>
        <source>the wind of column %1 must be 0, 1 or 2</source>
        <translation>el viento de la columna %1 debe ser 0, 1 o 2</translation>
    </message>
    <message>
        <source>&apos;slip&apos; must be a chance from 0 to 1</source>
        <translation>«slip» debe ser una probabilidad de 0 a 1</translation>
    </message>
    <message>
        <source>&apos;moves&apos; must be 4 (Down, Left, Up, Right), 5 (those and Stop), 8 (those and the four diagonals) or 9 (king&apos;s moves and Stop)</source>
        <translation>«moves» debe ser 4 (Abajo, Izquierda, Arriba, Derecha), 5 (esas y Parar), 8 (esas y las cuatro diagonales) o 9 (movimientos de rey y Parar)</translation>
    </message>
    <message>
        <source>&apos;starts&apos; must be &quot;drawn&quot; or &quot;random&quot;</source>
        <translation>«starts» debe ser &quot;drawn&quot; o &quot;random&quot;</translation>
    </message>
    <message>
        <source>&apos;learner&apos;: </source>
        <translation>«learner»: </translation>
    </message>
    <message>
        <source>a list of one row per cell</source>
        <translation>una lista de una fila por celda</translation>
    </message>
    <message>
        <source>a list of board changes</source>
        <translation>una lista de cambios del tablero</translation>
    </message>
    <message>
        <source>an object with &quot;cells&quot;, &quot;cat&quot; and &quot;mouse&quot;</source>
        <translation>un objeto con &quot;cells&quot;, &quot;cat&quot; y &quot;mouse&quot;</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>a base64 text of the table&apos;s weights</source>
        <translation>un texto base64 de los pesos de la tabla</translation>
    </message>
    <message>
        <source>&quot;mazora-lesson&quot;</source>
        <translation>&quot;mazora-lesson&quot;</translation>
    </message>
    <message>
        <source>a list of text rows</source>
        <translation>una lista de filas de texto</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>a list of reward cells</source>
        <translation>una lista de celdas de recompensa</translation>
    </message>
    <message>
        <source>a list of one number per column</source>
        <translation>una lista de un número por columna</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>&quot;drawn&quot; or &quot;random&quot;</source>
        <translation>&quot;drawn&quot; o &quot;random&quot;</translation>
    </message>
    <message>
        <source>a game&apos;s learner text such as &quot;q:alpha=0.05&quot;</source>
        <translation>un texto de aprendiz de juego como &quot;q:alpha=0.05&quot;</translation>
    </message>
    <message>
        <source>a learner SPEC such as &quot;sarsa&quot;</source>
        <translation>un texto de aprendiz como &quot;sarsa&quot;</translation>
    </message>
    <message>
        <source>an object with &quot;cat&quot; and &quot;mouse&quot;</source>
        <translation>un objeto con &quot;cat&quot; y &quot;mouse&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has %2 rows; the board has %3 cells</source>
        <translation>«%1» tiene %2 filas; el tablero tiene %3 celdas</translation>
    </message>
    <message>
        <source>row %1 of &apos;%2&apos; must hold %3 numbers</source>
        <translation>la fila %1 de «%2» debe contener %3 números</translation>
    </message>
    <message>
        <source>entry %1 of row %2 of &apos;%3&apos; must be a number</source>
        <translation>la entrada %1 de la fila %2 de «%3» debe ser un número</translation>
    </message>
    <message>
        <source>&apos;changes&apos; holds at most %1 boards</source>
        <translation>«changes» contiene como mucho %1 tableros</translation>
    </message>
    <message>
        <source>change %1 must be {&quot;afterSteps&quot;: steps, &quot;board&quot;: [rows]}</source>
        <translation>el cambio %1 debe ser {&quot;afterSteps&quot;: pasos, &quot;board&quot;: [filas]}</translation>
    </message>
    <message>
        <source>change %1 must come after 1 or more steps, later than the change before it</source>
        <translation>el cambio %1 debe llegar tras 1 o más pasos, después del cambio anterior</translation>
    </message>
    <message>
        <source>change %1&apos;s board must have %2 rows, as the board</source>
        <translation>el tablero del cambio %1 debe tener %2 filas, como el tablero</translation>
    </message>
    <message>
        <source>change %1&apos;s row %2, cell %3: %4 is no cell</source>
        <translation>cambio %1, fila %2, celda %3: %4 no es una celda</translation>
    </message>
    <message>
        <source>change %1&apos;s board must hold one mouse &apos;M&apos; and one cat &apos;C&apos;</source>
        <translation>el tablero del cambio %1 debe contener un ratón &apos;M&apos; y un gato &apos;C&apos;</translation>
    </message>
    <message>
        <source>&apos;gameTables&apos; are the tables of a game; the lesson has no &quot;game&quot;: true</source>
        <translation>«gameTables» son las tablas de un juego; la lección no tiene &quot;game&quot;: true</translation>
    </message>
    <message>
        <source>&apos;gameTables&apos; are for %1 free cells; the board has %2</source>
        <translation>«gameTables» son para %1 celdas libres; el tablero tiene %2</translation>
    </message>
    <message>
        <source>The mouse can escape for ever from here.</source>
        <translation>El ratón puede escapar para siempre desde aquí.</translation>
    </message>
    <message>
        <source>The cat catches the mouse within %1 move.</source>
        <translation>El gato atrapa al ratón en %1 movimiento como mucho.</translation>
    </message>
    <message>
        <source>The cat catches the mouse within %1 moves.</source>
        <translation>El gato atrapa al ratón en %1 movimientos como mucho.</translation>
    </message>
    <message>
        <source>I/O error %1: %2</source>
        <translation>Error de E/S %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file but %1: it is left as it is.</source>
        <translation>No es un archivo normal sino %1: se deja como está.</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un archivo normal</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>algo distinto de un archivo</translation>
    </message>
    <message>
        <source>this is not a Mazora recording</source>
        <translation>esto no es una grabación de Mazora</translation>
    </message>
    <message>
        <source>the recording is of version %1, which this program does not read</source>
        <translation>la grabación es de la versión %1, que este programa no lee</translation>
    </message>
    <message>
        <source>State value</source>
        <translation>Valor del estado</translation>
    </message>
    <message>
        <source>the recording&apos;s world does not read: </source>
        <translation>el mundo de la grabación no se puede leer: </translation>
    </message>
</context>
<context>
    <name>FieldReading</name>
    <message>
        <source>%1 is not a number: enter the %2 as a number.</source>
        <translation>%1 no es un número: introduzca %2 como número.</translation>
    </message>
    <message>
        <source>%1 is not a whole number: enter the %2 as a whole number.</source>
        <translation>%1 no es un número entero: introduzca %2 como número entero.</translation>
    </message>
    <message>
        <source>learning rate</source>
        <translation>la tasa de aprendizaje</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>el descuento</translation>
    </message>
    <message>
        <source>epsilon</source>
        <translation>el épsilon</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>la temperatura</translation>
    </message>
    <message>
        <source>reward at the mouse</source>
        <translation>la recompensa en el ratón</translation>
    </message>
    <message>
        <source>reward per bump</source>
        <translation>la recompensa por choque</translation>
    </message>
    <message>
        <source>reward per step</source>
        <translation>la recompensa por paso</translation>
    </message>
    <message>
        <source>episodes per run</source>
        <translation>los episodios por ejecución</translation>
    </message>
    <message>
        <source>planning steps</source>
        <translation>los pasos de planificación</translation>
    </message>
    <message>
        <source>step limit</source>
        <translation>el límite de pasos</translation>
    </message>
    <message>
        <source>steps before bootstrapping</source>
        <translation>los pasos antes del bootstrapping</translation>
    </message>
    <message>
        <source>trace decay</source>
        <translation>el decaimiento de trazas</translation>
    </message>
    <message>
        <source>exploration bonus</source>
        <translation>la bonificación de exploración</translation>
    </message>
    <message>
        <source>cap on episodes</source>
        <translation>el tope de episodios</translation>
    </message>
    <message>
        <source>slip probability</source>
        <translation>la probabilidad de resbalar</translation>
    </message>
    <message>
        <source>cliff reward</source>
        <translation>la recompensa del acantilado</translation>
    </message>
    <message>
        <source>hole reward</source>
        <translation>la recompensa del agujero</translation>
    </message>
    <message>
        <source>confidence bonus</source>
        <translation>la bonificación de confianza</translation>
    </message>
    <message>
        <source>initial weight</source>
        <translation>el peso inicial</translation>
    </message>
    <message>
        <source>state values&apos; rate</source>
        <translation>la tasa de los valores de estado</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Mazora recording (%1)</source>
        <translation>Grabación de Mazora (%1)</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>Open the menus, then the arrow keys and Return</source>
        <translation>Abrir los menús, luego las flechas e Intro</translation>
    </message>
    <message>
        <source>Zoom the board</source>
        <translation>Ampliar el tablero</translation>
    </message>
    <message>
        <source>Ctrl + wheel</source>
        <translation>Ctrl + rueda</translation>
    </message>
    <message>
        <source>Close the learning curve or the comparison</source>
        <translation>Cerrar la curva de aprendizaje o la comparación</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation>El manual no está instalado: %1</translation>
    </message>
    <message>
        <source>Mazora manual</source>
        <translation>Manual de Mazora</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>About Mazora</source>
        <translation>Acerca de Mazora</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mazora %1&lt;/h3&gt;&lt;p&gt;Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse: reinforcement learning on a maze you drew.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://mazora.org&quot;&gt;https://mazora.org&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mazora %1&lt;/h3&gt;&lt;p&gt;Dibuje un laberinto, coloque un ratón y un gato, y vea cómo el gato aprende a atrapar al ratón: aprendizaje por refuerzo en un laberinto dibujado por usted.&lt;/p&gt;&lt;p&gt;Con licencia GNU General Public License, versión 3 o posterior (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://mazora.org&quot;&gt;https://mazora.org&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
</context>
<context>
    <name>ImageCanvas</name>
    <message>
        <source>There is not enough memory to draw the board of %1 x %2 pixels</source>
        <translation>No hay memoria suficiente para dibujar el tablero de %1 x %2 píxeles</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>A picture of %1 x %2 pixels has more than the %3 rows or columns a PNG picture holds.</source>
        <translation>Una imagen de %1 x %2 píxeles tiene más de las %3 filas o columnas que admite una imagen PNG.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG: %1.</source>
        <translation>No se pudo codificar la imagen como PNG: %1.</translation>
    </message>
</context>
<context>
    <name>LearnerPage</name>
    <message>
        <source>Learner</source>
        <translation>Aprendiz</translation>
    </message>
    <message>
        <source>Learning rate</source>
        <translation>Tasa de aprendizaje</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mixta</translation>
    </message>
    <message>
        <source>Half greedy, half weighted by the row: the cat&apos;s own rules</source>
        <translation>Mitad codiciosa, mitad ponderada por la fila: las reglas propias del gato</translation>
    </message>
    <message>
        <source>Epsilon-greedy</source>
        <translation>Epsilon-codiciosa</translation>
    </message>
    <message>
        <source>Softmax</source>
        <translation>Softmax</translation>
    </message>
    <message>
        <source>Untried first</source>
        <translation>Lo no probado primero</translation>
    </message>
    <message>
        <source>The learned model&apos;s way to the nearest action not tried yet (Dyna-Q, prioritized sweeping)</source>
        <translation>El camino del modelo aprendido hacia la acción no probada más cercana (Dyna-Q, barrido priorizado)</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Exploración</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Épsilon</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reward at the mouse</source>
        <translation>Recompensa en el ratón</translation>
    </message>
    <message>
        <source>Reward per bump</source>
        <translation>Recompensa por choque</translation>
    </message>
    <message>
        <source>Reward per step</source>
        <translation>Recompensa por paso</translation>
    </message>
    <message>
        <source>Episodes per run</source>
        <translation>Episodios por ejecución</translation>
    </message>
    <message>
        <source>Planning steps</source>
        <translation>Pasos de planificación</translation>
    </message>
    <message>
        <source>Step limit</source>
        <translation>Límite de pasos</translation>
    </message>
    <message>
        <source>Steps after which an episode ends short of the mouse; 0: 10000 per cell of the board</source>
        <translation>Pasos tras los que un episodio termina sin llegar al ratón; 0: 10000 por celda del tablero</translation>
    </message>
    <message>
        <source>The cat&apos;s table</source>
        <translation>La tabla del gato</translation>
    </message>
    <message>
        <source>All weights 0</source>
        <translation>Todos los pesos a 0</translation>
    </message>
    <message>
        <source>Start from</source>
        <translation>Empezar desde</translation>
    </message>
    <message>
        <source>Steps before bootstrapping (n)</source>
        <translation>Pasos antes del bootstrapping (n)</translation>
    </message>
    <message>
        <source>Trace decay (lambda)</source>
        <translation>Decaimiento de trazas (lambda)</translation>
    </message>
    <message>
        <source>Accumulating</source>
        <translation>Acumulativas</translation>
    </message>
    <message>
        <source>Replacing</source>
        <translation>De reemplazo</translation>
    </message>
    <message>
        <source>Dutch (true online)</source>
        <translation>Holandesas (true online)</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Trazas</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Primera visita</translation>
    </message>
    <message>
        <source>Every visit</source>
        <translation>Cada visita</translation>
    </message>
    <message>
        <source>Returns of</source>
        <translation>Retornos de</translation>
    </message>
    <message>
        <source>At the cat&apos;s cell</source>
        <translation>En la celda del gato</translation>
    </message>
    <message>
        <source>Exploring starts</source>
        <translation>Inicios exploratorios</translation>
    </message>
    <message>
        <source>Episodes begin</source>
        <translation>Los episodios empiezan</translation>
    </message>
    <message>
        <source>Exploration bonus (kappa)</source>
        <translation>Bonificación de exploración (kappa)</translation>
    </message>
    <message>
        <source>All weights at a value</source>
        <translation>Todos los pesos a un valor</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>The learned state value</source>
        <translation>El valor de estado aprendido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Línea base</translation>
    </message>
    <message>
        <source>Upper confidence (UCB)</source>
        <translation>Cota superior de confianza (UCB)</translation>
    </message>
    <message>
        <source>Confidence bonus (c)</source>
        <translation>Bonificación de confianza (c)</translation>
    </message>
    <message>
        <source>State values&apos; rate (alpha_w)</source>
        <translation>Tasa de los valores de estado (alpha_w)</translation>
    </message>
    <message>
        <source>The largest Q plus c·√(ln t / N(s, a)) over the run&apos;s counts, untried first</source>
        <translation>El mayor Q más c·√(ln t / N(s, a)) sobre los conteos de la ejecución, lo no probado primero</translation>
    </message>
    <message>
        <source>Until learned</source>
        <translation>Hasta aprender</translation>
    </message>
    <message>
        <source>Cap on episodes</source>
        <translation>Tope de episodios</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores por defecto</translation>
    </message>
</context>
<context>
    <name>LearningCurveWindow</name>
    <message>
        <source>Learning curve</source>
        <translation>Curva de aprendizaje</translation>
    </message>
    <message>
        <source>Steps of each episode of the last Q-Learn run</source>
        <translation>Pasos de cada episodio del último aprendizaje Q</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Shortest path</source>
        <translation>Camino más corto</translation>
    </message>
    <message>
        <source>Stopped at the step limit</source>
        <translation>Detenido en el límite de pasos</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Episodio</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Guardar CSV...</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>No Q-Learn run yet.</source>
        <translation>Todavía no hay aprendizaje Q.</translation>
    </message>
    <message>
        <source>%1 episodes</source>
        <translation>%1 episodios</translation>
    </message>
    <message>
        <source>; shortest path %1 steps</source>
        <translation>; camino más corto %1 pasos</translation>
    </message>
    <message>
        <source>; %1 stopped at the step limit of %2</source>
        <translation>; %1 detenidos en el límite de %2 pasos</translation>
    </message>
    <message>
        <source>Steps, %1</source>
        <translation>Pasos, %1</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not encode the chart as PNG.</source>
        <translation>No se pudo codificar el gráfico como PNG.</translation>
    </message>
    <message>
        <source>A chart&apos;s picture is named .png or .svg, not %1.</source>
        <translation>La imagen de un gráfico se llama .png o .svg, no %1.</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Capture rate (%)</source>
        <translation>Tasa de captura (%)</translation>
    </message>
    <message>
        <source>No capture</source>
        <translation>Sin captura</translation>
    </message>
    <message>
        <source>Cat&apos;s moves</source>
        <translation>Movimientos del gato</translation>
    </message>
    <message>
        <source>%1 episodes of the game; the cat caught the mouse in %2 (%3%).</source>
        <translation>%1 episodios del juego; el gato atrapó al ratón en %2 (%3 %).</translation>
    </message>
    <message>
        <source>The cat&apos;s moves to the capture in each episode of the last game run</source>
        <translation>Los movimientos del gato hasta la captura en cada episodio de la última partida</translation>
    </message>
    <message>
        <source>Cat&apos;s moves, %1</source>
        <translation>Movimientos del gato, %1</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Train live</source>
        <translation>Entrenar en directo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Step episode</source>
        <translation>Episodio completo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>as fast as it can</source>
        <translation>lo más rápido posible</translation>
    </message>
    <message>
        <source>1 step/s</source>
        <translation>1 paso/s</translation>
    </message>
    <message>
        <source>%1 steps/s</source>
        <translation>%1 pasos/s</translation>
    </message>
</context>
<context>
    <name>LiveTrainingControl</name>
    <message>
        <source>Live training</source>
        <translation>Entrenamiento en directo</translation>
    </message>
    <message>
        <source>Game episode %1, the cat&apos;s move %2; the cat caught the mouse in %3 of %4 episodes</source>
        <translation>Episodio de juego %1, movimiento %2 del gato; el gato atrapó al ratón en %3 de %4 episodios</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%1: cat (%2, %3), mouse (%4, %5), %6: %7 → %8</source>
        <translation>%1: gato (%2, %3), ratón (%4, %5), %6: %7 → %8</translation>
    </message>
    <message>
        <source>Cat&apos;s table</source>
        <translation>Tabla del gato</translation>
    </message>
    <message>
        <source>Mouse&apos;s table</source>
        <translation>Tabla del ratón</translation>
    </message>
    <message>
        <source>No update yet.</source>
        <translation>Aún no hay actualización.</translation>
    </message>
    <message>
        <source>Game episode %1, the cat&apos;s move %2; no episode has ended yet</source>
        <translation>Episodio de juego %1, movimiento %2 del gato; aún no ha terminado ningún episodio</translation>
    </message>
    <message>
        <source>The cat&apos;s move: %1, from (%2, %3) to (%4, %5).</source>
        <translation>Movimiento del gato: %1, de (%2, %3) a (%4, %5).</translation>
    </message>
    <message>
        <source>The mouse&apos;s move: %1, from (%2, %3) to (%4, %5).</source>
        <translation>Movimiento del ratón: %1, de (%2, %3) a (%4, %5).</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Exa&amp;mples</source>
        <translation>Eje&amp;mplos</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>G&amp;uardar como...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export maze as...</source>
        <translation>&amp;Exportar laberinto como...</translation>
    </message>
    <message>
        <source>Export ima&amp;ge...</source>
        <translation>E&amp;xportar imagen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Construir</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Muro</translation>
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
        <translation>A&amp;cantilado</translation>
    </message>
    <message>
        <source>&amp;Hole</source>
        <translation>&amp;Agujero</translation>
    </message>
    <message>
        <source>&amp;Reward cell</source>
        <translation>Celda de &amp;recompensa</translation>
    </message>
    <message>
        <source>W&amp;orld</source>
        <translation>Mund&amp;o</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Ran&amp;dom maze</source>
        <translation>&amp;Laberinto aleatorio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;nd</source>
        <translation>Termi&amp;nar</translation>
    </message>
    <message>
        <source>&amp;Refresh Image</source>
        <translation>&amp;Refrescar imagen</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <translation>&amp;Simulación</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Reset positions</source>
        <translation>&amp;Restablecer posiciones</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Show &amp;policy</source>
        <translation>Mostrar &amp;política</translation>
    </message>
    <message>
        <source>Show &amp;traces</source>
        <translation>Mostrar las &amp;trazas</translation>
    </message>
    <message>
        <source>&amp;Learning curve</source>
        <translation>&amp;Curva de aprendizaje</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>L&amp;earner</source>
        <translation>Apr&amp;endiz</translation>
    </message>
    <message>
        <source>&amp;Compare learners...</source>
        <translation>C&amp;omparar aprendices...</translation>
    </message>
    <message>
        <source>Li&amp;ve training</source>
        <translation>Entrenamiento en &amp;directo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Mazora</source>
        <translation>Acerca &amp;de Mazora</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>P&amp;resentation</source>
        <translation>P&amp;resentación</translation>
    </message>
    <message>
        <source>Open re&amp;cording...</source>
        <translation>Abrir graba&amp;ción...</translation>
    </message>
    <message>
        <source>Show policy of &amp;Mouse</source>
        <translation>Mostrar la política del &amp;ratón</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Mazora builder</source>
        <translation>Constructor Mazora</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Aprendiz</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a maze file (.mzr) or lesson file (.mzl): use File/Import... for other mazes.</source>
        <translation>«%1» no es un archivo de laberinto (.mzr) ni de lección (.mzl): use Archivo/Importar... para otros laberintos.</translation>
    </message>
    <message>
        <source>Drop one maze file (.mzr), lesson file (.mzl) or recording (.mzrun) on the window to open it.</source>
        <translation>Suelte un archivo de laberinto (.mzr), de lección (.mzl) o una grabación (.mzrun) en la ventana para abrirlo.</translation>
    </message>
</context>
<context>
    <name>MazeDocument</name>
    <message>
        <source>%1 stroke</source>
        <translation>%1 (trazo)</translation>
    </message>
    <message>
        <source>%1 click</source>
        <translation>%1 (clic)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo laberinto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>Random maze</source>
        <translation>Laberinto aleatorio</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>%1 (example)</source>
        <translation>%1 (ejemplo)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Chase</source>
        <translation>Persecución</translation>
    </message>
    <message>
        <source>Reset positions</source>
        <translation>Restablecer posiciones</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Without Stop</source>
        <translation>Sin parada</translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation>Q-Aprender</translation>
    </message>
    <message>
        <source>Live training</source>
        <translation>Entrenamiento en directo</translation>
    </message>
    <message>
        <source>%1 (recording)</source>
        <translation>%1 (grabación)</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Reproducir grabación</translation>
    </message>
</context>
<context>
    <name>MazeSaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Movement speed&lt;10000</source>
        <translation>Velocidad&lt;10000</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Smart cat</source>
        <translation>Gato IA</translation>
    </message>
    <message>
        <source>Smart mouse</source>
        <translation>Ratón IA</translation>
    </message>
    <message>
        <source>Greed cat</source>
        <translation>Gato ávido</translation>
    </message>
    <message>
        <source>Greed Mouse</source>
        <translation>Ratón ávido</translation>
    </message>
    <message>
        <source>Q tables</source>
        <translation>Tablas Q</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation>Q-Aprender</translation>
    </message>
    <message>
        <source>Without Stop</source>
        <translation>Sin parada</translation>
    </message>
    <message>
        <source>Reset Q table</source>
        <translation>Restablecer tabla Q</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close options panel</source>
        <translation>Cerrar opciones</translation>
    </message>
</context>
<context>
    <name>PlacingModeView</name>
    <message>
        <source>Each click on a cell places or clears it; Build/End stops placing.</source>
        <translation>Cada clic en una celda la coloca o la borra; Construir/Terminar deja de colocar.</translation>
    </message>
    <message>
        <source>Placing walls (Wall)</source>
        <translation>Colocando muros (Muro)</translation>
    </message>
    <message>
        <source>Placing the mouse (Robot1)</source>
        <translation>Colocando el ratón (Robot1)</translation>
    </message>
    <message>
        <source>Placing the cat (Robot2)</source>
        <translation>Colocando el gato (Robot2)</translation>
    </message>
    <message>
        <source>Placing cliffs (Cliff)</source>
        <translation>Colocando acantilados (Acantilado)</translation>
    </message>
    <message>
        <source>Placing holes (Hole)</source>
        <translation>Colocando agujeros (Agujero)</translation>
    </message>
    <message>
        <source>Placing reward cells (Reward cell)</source>
        <translation>Colocando celdas de recompensa (Celda de recompensa)</translation>
    </message>
</context>
<context>
    <name>PresentationLayout</name>
    <message>
        <source>Learning curve</source>
        <translation>Curva de aprendizaje</translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear</source>
        <translation>Vaciar la lista</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse.</source>
        <translation>Dibuje un laberinto, coloque un ratón y un gato, y vea cómo el gato aprende a atrapar al ratón.</translation>
    </message>
    <message>
        <source>New maze</source>
        <translation>Nuevo laberinto</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Three lessons</source>
        <translation>Tres lecciones</translation>
    </message>
    <message>
        <source>Q-learning on a drawn maze: New maze, draw walls with Build/Wall, place the mouse (Build/Robot1) and the cat (Build/Robot2), press Q-Learn in Simulate/Options, then Start: the cat takes the way it learned.</source>
        <translation>Q-learning en un laberinto dibujado: Nuevo laberinto, dibuje muros con Construir/Muro, coloque el ratón (Construir/Robot1) y el gato (Construir/Robot2), pulse Q-Aprender en Simulación/Opciones y luego Iniciar: el gato toma el camino que aprendió.</translation>
    </message>
    <message>
        <source>SARSA against Q-learning on the cliff: open Cliff walking and compare the two in View/Compare learners: SARSA learns the safe way along the top, Q-learning the way along the edge, and falls in while it explores.</source>
        <translation>SARSA frente a Q-learning en el acantilado: abra Cliff walking y compare los dos en Ver/Comparar aprendices: SARSA aprende el camino seguro por arriba, Q-learning el camino junto al borde, y cae mientras explora.</translation>
    </message>
    <message>
        <source>Dyna in a changing world: open Blocking maze, choose Dyna-Q in View/Learner and train it live (View/Live training); move the wall while it trains and watch how soon the cat finds the new way.</source>
        <translation>Dyna en un mundo cambiante: abra Blocking maze, elija Dyna-Q en Ver/Aprendiz y entrénelo en directo (Ver/Entrenamiento en directo); mueva el muro mientras entrena y vea lo pronto que el gato encuentra el nuevo camino.</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>No example mazes were found.</source>
        <translation>No se encontraron laberintos de ejemplo.</translation>
    </message>
    <message>
        <source>None yet: the files you open or save are listed here.</source>
        <translation>Ninguno todavía: aquí se muestran los archivos que abra o guarde.</translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TablesAndTraining</name>
    <message>
        <source>Q table</source>
        <translation>Tabla Q</translation>
    </message>
    <message>
        <source>Training cancelled after %1 of %2 episodes.</source>
        <translation>Entrenamiento cancelado tras %1 de %2 episodios.</translation>
    </message>
    <message>
        <source>Self-play: the cat caught the mouse in %1 of %2 episodes (%3%).</source>
        <translation>Autojuego: el gato atrapó al ratón en %1 de %2 episodios (%3 %).</translation>
    </message>
    <message>
        <source>self-play, %1</source>
        <translation>autojuego, %1</translation>
    </message>
</context>
<context>
    <name>TrainingProgress</name>
    <message>
        <source>Training the cat: episode %1 of %2</source>
        <translation>Entrenando al gato: episodio %1 de %2</translation>
    </message>
    <message>
        <source>Q-Learn</source>
        <translation>Q-Aprender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Mazora builder</source>
        <translation>Constructor Mazora</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>%1 (%2, until learned)</source>
        <translation>%1 (%2, hasta aprender)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Mouse&apos;s best weight</source>
        <translation>Mejor peso del ratón</translation>
    </message>
    <message>
        <source>Cat&apos;s best weight</source>
        <translation>Mejor peso del gato</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Cell (%1, %2), the cat&apos;s weights with the mouse on (%3, %4)</source>
        <translation>Casilla (%1, %2), los pesos del gato con el ratón en (%3, %4)</translation>
    </message>
    <message>
        <source>Cell (%1, %2), the mouse&apos;s weights with the cat on (%3, %4)</source>
        <translation>Casilla (%1, %2), los pesos del ratón con el gato en (%3, %4)</translation>
    </message>
    <message>
        <source>Greedy choice: %1</source>
        <translation>Elección voraz: %1</translation>
    </message>
</context>
<context>
    <name>WorldPage</name>
    <message>
        <source>Slip probability</source>
        <translation>Probabilidad de resbalar</translation>
    </message>
    <message>
        <source>With this chance a move goes to one of the two directions at right angles (0 to 1; the frozen lake&apos;s is 0.6667)</source>
        <translation>Con esta probabilidad un movimiento va a una de las dos direcciones en ángulo recto (de 0 a 1; la del lago helado es 0.6667)</translation>
    </message>
    <message>
        <source>Cliff reward</source>
        <translation>Recompensa del acantilado</translation>
    </message>
    <message>
        <source>Reward for stepping into a cliff</source>
        <translation>Recompensa por pisar un acantilado</translation>
    </message>
    <message>
        <source>Hole reward</source>
        <translation>Recompensa del agujero</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>4: Down, Left, Up, Right</source>
        <translation>4: Abajo, Izquierda, Arriba, Derecha</translation>
    </message>
    <message>
        <source>5: those and Stop</source>
        <translation>5: esos y Parar</translation>
    </message>
    <message>
        <source>8: king&apos;s moves</source>
        <translation>8: movimientos de rey</translation>
    </message>
    <message>
        <source>9: king&apos;s moves and Stop</source>
        <translation>9: movimientos de rey y Parada</translation>
    </message>
    <message>
        <source>The cat&apos;s actions: without Stop it is never tried, chosen or valued (a .mzr file keeps all five); king&apos;s moves add the four diagonals, which bump where they would cut a wall&apos;s corner, and need a lesson file (.mzl) for their table of nine columns</source>
        <translation>Las acciones del gato: sin Parada nunca se prueba, elige ni valora (un archivo .mzr guarda las cinco); los movimientos de rey añaden las cuatro diagonales, que chocan donde cortarían la esquina de un muro, y necesitan un archivo de lección (.mzl) para su tabla de nueve columnas</translation>
    </message>
    <message>
        <source>Stochastic wind</source>
        <translation>Viento aleatorio</translation>
    </message>
    <message>
        <source>In a column with wind, each push is drawn: the column&apos;s wind minus 1, as it is, or plus 1, each with chance 1/3</source>
        <translation>En una columna con viento cada empuje se sortea: el viento de la columna menos 1, tal cual o más 1, cada uno con probabilidad 1/3</translation>
    </message>
    <message>
        <source>Reward for falling into a hole</source>
        <translation>Recompensa por caer en un agujero</translation>
    </message>
    <message>
        <source>Wind of each column, left to right (0, 1 or 2):</source>
        <translation>Viento de cada columna, de izquierda a derecha (0, 1 o 2):</translation>
    </message>
    <message>
        <source>One digit per column: after a move the cat is pushed up that many cells by the wind of the column it moved from. A digit typed replaces the one after the cursor.</source>
        <translation>Una cifra por columna: tras un movimiento, el viento de la columna de la que salió el gato lo empuja hacia arriba tantas celdas. Una cifra tecleada reemplaza la que sigue al cursor.</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>of %1: wind</source>
        <translation>de %1: viento</translation>
    </message>
    <message>
        <source>The slip probability must be from 0 to 1, not %1.</source>
        <translation>La probabilidad de resbalar debe estar entre 0 y 1, no %1.</translation>
    </message>
</context>
</TS>
