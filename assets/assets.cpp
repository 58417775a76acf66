// The resources of this library are the pictures and the font faces; their
// registration runs from the objects Qt's resource compiler adds to it.
