#include "builder/UShipwright.h"

String ProjectToBuild;
String ProjectToOpen;
String BuildLogFile;

String CurrentProjectName;
String CurrentProjectPath;
Integer NewProjectCount = 0;
bool ProjectSaved = false;
String ProjectFolder;
String DevGuidePath;
bool UpdateEnabled = false;
String ProjectToLoad;

bool Building = false;
bool BuildCancelled = false;
Integer BuildErrorCount = 0;
TBuildOutcome LastBuildOutcome = TBuildOutcome::boFinished;
