// How deep the components of a list nest.
#pragma once

class ObjectList;

// 0 without components, 1 when none holds another, and so on.
int ComponentNesting(const ObjectList& list);
