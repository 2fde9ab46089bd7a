// Keeps the asset library non-empty while its parts are being written.
namespace lira::assets { int assetgen_anchor = 0; }
