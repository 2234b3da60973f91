-- The ghosts in order of id: the name by which the game knows each, and the one that players read.

return {
  { "boy", "Qel" }, { "thief", "The Thief" }, { "actor", "The Actor" }, { "phantom", "The Phantom" },
  { "captain", "The Captain" }, { "nurse", "The Nurse" }, { "clown", "The Clown" }, { "diver", "The Diver" },
  { "chef", "The Chef" }, { "pharaoh", "The Pharaoh" }, { "ovrel", "Ovrel" }, { "tabbet", "Tabbet" },
  { "quimb", "Quimb" }, { "zurrow", "Zurrow" }, { "yarrix", "Yarrix" },
}
