#pragma once

// Lets the service contracts name gates and the placement grid without pulling in their
// definitions. The grid's records belong to the gates: they exist for gates to stand on.
namespace Vosk::Gates::Runtime {

class Gate;
class GateModel;
class GridCell;
class GridRowView;
class GridView;

}  // namespace Vosk::Gates::Runtime
