// The pictures library carries only the compiled-in drawings.
namespace tumal { int picturesAnchor = 0; }
