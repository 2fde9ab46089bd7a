// Placeholder until the runtime sources land.
namespace rt { int runtime_anchor = 0; }
